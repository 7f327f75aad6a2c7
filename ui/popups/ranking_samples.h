#pragma once
// What the ranking popups' pictures show (their registrations' samples): a list of rankers in
// each ranking, and one ranker's hero summary with heroes in three tiers. The popup showcase runs
// without a game, so the hero tables are read first.

#include <string>

namespace ui {

void PrepareSampleRankers();
// The summary's text: averages per tier and the heroes of tiers C, B and A, a few with pets and
// hero-battle levels.
std::string SampleRankerSummary();

}  // namespace ui
