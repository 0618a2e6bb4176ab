#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "support/content_server.hpp"
#include "support/game_process.hpp"

// What the tests of a server's publication share: the group a server may replace, what the player owns, a visit
// through the screens that stand on the tables, and two starts on one data folder.

namespace support {

/// The resource group whose tables, charts, sounds and covers a server can replace.
inline constexpr char kGroup[] = "game-112";

/// What the player owns before the first start, and holds in diamonds before each start: too few for anything locked.
extern const std::vector<std::string> kOwned;
extern const std::vector<std::string> kWallet;

/// A player's visit: a preview, a locked song and a locked outfit that the wallet cannot pay for, the owned song
/// played, and a run to its results in the owned hair and board. `before` comes first, in the pre-run window.
std::string Visit(const std::string& before = "");

/// Called after each start, numbered from 1, with what the game did.
using AfterStart = std::function<void(size_t start, const GameExit& game)>;

/// Plays two starts on one data folder against the server, each of which must pass, and calls `after` after each.
void PlayTwoStarts(ContentServer& server, const std::string& script, const std::vector<std::string>& firstStart,
                   const AfterStart& after);

/// Plays two starts, and checks after each how often `path` was asked for: once at every start, as a file set aside
/// is asked for again. An empty path checks nothing.
void PlayTwoStarts(ContentServer& server, const std::string& path, const std::string& script,
                   const std::vector<std::string>& firstStart = {});

/// A song that only the server has: its chart, sound and cover.
inline constexpr char kChart[] = "resources/notes/remote_tide.txt";
inline constexpr char kSound[] = "resources/sounds/remote_tide";
inline constexpr char kCover[] = "resources/covers/remote_tide.png";

/// The built-in song table in which the fourth song is free and new: its chart, sound and cover only the server has.
std::string SongsWithARemoteOne();

/// That song table, and the remote song's chart, sound and cover.
ContentServer::Files RemoteSong();

/// Tries the remote song twice in the start: the player is told it could not be loaded, not that there is no
/// connection, and is back in the pre-run window.
extern const char kTryTheRemoteSongTwice[];

/// Shows the song list, and the remote song's cover in it, once more than the visit does.
extern const char kShowTheCoverTwice[];

/// The tables that ship in the group, from the built-in manifest.
std::vector<std::string> ShippedTables();

/// A shipped table's text.
std::string ShippedText(const std::string& table);

/// A shipped table grown to `rows` rows by copies of its last, keyed from 1001: each cell of the copy that held the
/// last row's key holds the new one, as the song table's sort ids do.
std::string GrownTable(const std::string& table, size_t rows);

/// A file that the build makes, such as a song's chart or sound, under the generated assets.
std::string Generated(const std::string& file);

}  // namespace support
