// Renders every recipe of a content folder to a WAV file. The build runs it; the game only plays the files.
#include <fmt/format.h>

#include <fstream>
#include <future>

#include "engine/content/codec.h"
#include "engine/content/content.h"
#include "synth/render.h"
#include "synth/wav.h"

namespace synth {
namespace {

namespace fs = std::filesystem;
using Recipes = std::map<std::string, Recipe>;

Recipes ReadRecipes() {
  Recipes recipes;
  for (const std::string& path : engine::Content::List("sounds")) {
    engine::Content::Read(path, [&](const engine::Reader& bank) {
      bank.ForEachMember([&](const std::string& clip, const engine::Reader& in) {
        // Emplace keeps the first entry and reports false for a second of the same name, so a
        // duplicate stops the run and does not silently lose a sound.
        in.Require(recipes.emplace(clip, in.As<Recipe>()).second, "another file has a recipe of this name");
      });
    });
  }
  return recipes;
}

void WriteClip(const Recipe& recipe, const fs::path& path) {
  std::ofstream file(path, std::ios::binary);
  // The flush makes a failed write show in the check below; left to the destructor, the error
  // would be lost.
  file << EncodeWav(Render(recipe)) << std::flush;
  if (!file) throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
}

void RemoveClipsWithoutRecipe(const Recipes& recipes, const fs::path& folder) {
  for (const fs::path& file : fs::directory_iterator(folder)) {
    // Compares the name without its extension to the recipes, and leaves files of other kinds
    // alone.
    if (file.extension() == ".wav" && !recipes.contains(file.stem())) fs::remove(file);
  }
}

void WriteClips(const Recipes& recipes, const fs::path& folder) {
  // Comes first, because listing a folder that does not exist throws.
  fs::create_directories(folder);
  RemoveClipsWithoutRecipe(recipes, folder);
  std::vector<std::future<void>> jobs;
  for (const auto& [clip, recipe] : recipes) {
    // The job holds a reference to the recipe, so `recipes` must outlive it. It does, as the jobs
    // are waited for before this function returns.
    jobs.push_back(std::async(std::launch::async, WriteClip, std::cref(recipe), folder / (clip + ".wav")));
  }
  // Get throws again what a job threw, so the first failure in order of clip name is the one that
  // main prints.
  for (std::future<void>& job : jobs) job.get();
}

}  // namespace
}  // namespace synth

int main(int argc, char** argv) {
  try {
    if (argc != 3) throw std::runtime_error("usage: synthesise CONTENT_FOLDER SOUNDS_FOLDER");
    engine::Content::SetFolders({argv[1]});
    // All recipes are read and checked before the sounds folder is touched, so a bad recipe leaves
    // the old clips in place.
    synth::WriteClips(synth::ReadRecipes(), argv[2]);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
