#pragma once
// The draw tickets: hero-piece, rune, equipment and pet tickets (skill-book tickets do not count).
// While any is held a draw waits, which the main menu's draw notice shows.

namespace game {

bool AnyDrawTicketHeld();

}  // namespace game
