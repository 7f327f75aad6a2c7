#pragma once
// What the hero popups' pictures show (their registrations' samples): a few heroes of the first
// stores opened, over the hero tables. The popup showcase runs without a game, so there the
// tables are read and the hero records begun first.

namespace ui {

void PrepareSampleHeroes();
// The same, with the skill and research tables read and their records begun.
void PrepareSampleSkills();

}  // namespace ui
