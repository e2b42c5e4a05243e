// Each runs one trial, and throws what it finds wrong; docs/soak.md says what they prove.
#pragma once

namespace soak {

class Trial;

void ProveAutoplay(Trial& trial);
void ProveMonkey(Trial& trial);
void ProveRepeats(Trial& trial);
void ProveKills(Trial& trial);
void ProveSaves(Trial& trial);
void ProveContent(Trial& trial);

}  // namespace soak
