#pragma once

namespace Nimbus::Tour {

/// The account and entry word that a player types in the account window; the word, being neither the account word
/// nor the developer password, is taken as a token.
inline constexpr char TourAccount[] = "810777";
inline constexpr char TourWord[] = "tk-5581";
/// The server that a player picks: the second of the first zone, which is open.
inline constexpr char TourServer[] = "区服2 Zone 2";

/// The boot opens the login window, which asks for the stand-in's list by itself; holds once the list is there.
bool LoginWindowShown();
/// Opens the first zone by its tab, as a player would, and holds once its rows show their statuses. A click that
/// came before the tab could take it is made again, a second after the last.
bool ServerListShown(int& framesSinceClick);
/// Clicks the row of `TourServer`; throws if the list does not show it.
void PickTheServer();

/// Types into the account window: a click on each input, then its text, a frame for each.
struct Typing {
    int step = 0;
};
/// Takes the next step of the typing; holds once the window shows the server, the account and the masked word.
bool AccountTyped(Typing& typing);
/// The login window of a later start, which names the server chosen before and logs in with one press.
bool LoginWindowWithTheServer();

bool LoginWindowsClosed();

} // namespace Nimbus::Tour
