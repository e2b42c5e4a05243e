/*
 * Loads saved records from enciphered files, keeps them in memory and writes them back. Load reads
 * a file or, failing that, starts a fresh record, moving an unreadable file aside first. Records
 * are saved singly on request, periodically when dirty, and all together on a pause, a quit or
 * ForceSave. All of these end in Write, which refuses a path whose unreadable file could not be
 * moved.
 */
#include "game/data/save/local_data.h"

#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "game/data/save/save_cipher.h"

namespace game {
namespace {

constexpr std::string_view kPassword = MATCHSTICK_SAVE_PASSWORD;

// A file whose state cannot be told counts as present, so that it is not written over.
bool IsMissing(const std::filesystem::path& file) {
  std::error_code ignored;
  // This overload does not throw. The type is what tells a missing file from one that cannot be
  // examined.
  return std::filesystem::status(file, ignored).type() == std::filesystem::file_type::not_found;
}

}  // namespace

REGISTER_COMPONENT(LocalData, ACTION(ForceSave));

void LocalData::Save(UserData& data) {
  // Without a store the request is dropped silently.
  if (LocalData* store = Ins()) store->Write(data);
}

void LocalData::ForceSave() {
  SaveAll(true);
  lastSaveDataTime = DateTime::UtcNow();
}

void LocalData::LateUpdate() {
  const DateTime now = DateTime::UtcNow();
  // A clock set back would otherwise hold the next save off for as long as it went back.
  lastSaveDataTime = std::min(lastSaveDataTime, now);
  if ((now - lastSaveDataTime).TotalMinutes() <= frequencySaveDataTime) return;
  SaveAll(false);
  // The wait starts again even when no record was dirty.
  lastSaveDataTime = now;
}

// A phone ends a paused application without a quit notice.
void LocalData::OnPause(bool isPaused) {
  if (isPaused) ForceSave();
}

void LocalData::OnQuit() { SaveAll(true); }

UserData* LocalData::FindLoaded(const std::type_info& type) const {
  for (const std::unique_ptr<UserData>& cached : userDatas) {
    UserData& record = *cached;
    // Compares the dynamic type exactly, so asking for a base class does not find a derived
    // record.
    if (typeid(record) == type) return &record;
  }
  return nullptr;
}

UserData& LocalData::Load(MakeRecord make) {
  std::unique_ptr<UserData> record = make();
  if (!ReadOrSetAside(*record)) {
    // A failed reading may have filled part of it.
    record = make();
    record->OnInit();
    // Writes the defaults at once. If the old file is blocked, Write only logs, and the record
    // lives in memory for this run.
    Write(*record);
  }
  record->OnLoad();
  // The record joins the list after OnLoad, so FindLoaded cannot find it while that runs. The list
  // holds pointers, so the returned reference survives the list's growth.
  return *userDatas.emplace_back(std::move(record));
}

bool LocalData::ReadOrSetAside(UserData& record) {
  const std::filesystem::path file = FileOf(record);
  // A missing file is the normal first start, so nothing is logged.
  if (IsMissing(file)) return false;

  const std::optional<std::string> problem = Read(record, file);
  if (!problem) return true;
  if (const std::optional<std::filesystem::path> newPlace = SetAside(file)) {
    Log::Error("The saved {} is unreadable ({}); it is kept as {}", record.RecordName(), *problem, newPlace->string());
  } else {
    Log::Error("The saved {} is unreadable ({}) and cannot be moved", record.RecordName(), *problem);
    // Makes Write refuse this path, so that fresh defaults do not replace data that might still be
    // recovered.
    blockedFiles.insert(file);
  }
  return false;
}

// Gives the problem, or nullopt on success. Only a ContentError becomes a problem; other
// exceptions pass through.
std::optional<std::string> LocalData::Read(UserData& record, const std::filesystem::path& file) {
  const std::optional<std::string> bytes = ReadFile(file);
  if (!bytes) return "it cannot be opened";
  const std::optional<std::string> text = Decipher(*bytes, kPassword);
  if (!text) return "it cannot be deciphered";
  try {
    record.FromJson(*text);
    return std::nullopt;
  } catch (const ContentError& error) {
    return error.what();
  }
}

void LocalData::Write(UserData& data) {
  const std::filesystem::path file = FileOf(data);
  if (blockedFiles.contains(file)) {
    Log::Error("Cannot save {}: an unreadable file is in the way", data.RecordName());
    return;
  }
  // Must precede ToJson, so that what the record prepares here reaches the file.
  data.OnWillSave();
  // A set error code means failure. It is only logged, so callers do not learn of it.
  if (const std::error_code error = WriteFileAtomically(file, Encipher(data.ToJson(), kPassword))) {
    Log::Error("Cannot save {}: {}", data.RecordName(), error.message());
  }
}

void LocalData::SaveAll(bool forced) {
  for (const std::unique_ptr<UserData>& record : userDatas) {
    if (forced || record->dirty) Write(*record);
  }
}

std::filesystem::path LocalData::FileOf(const UserData& record) {
  // The file name derives from the record's name, so renaming a record leaves its old save
  // unfound.
  return World::DataFolder() / ToBase64(record.RecordName());
}

}  // namespace game
