/*
 * Builds the game's song files from the command line. The first argument picks a command from a
 * table, which gets the output folder and the remaining arguments. Commands report failure by
 * throwing, and `main` turns that into a message and an exit code.
 */
#include <fstream>

#include "songs/music_folder.hpp"
#include "songs/score/level.hpp"
#include "songs/song_tables.hpp"
#include "songs/sound/mixdown.hpp"
#include "songs/sound/sound_effects.hpp"
#include "songs/text.hpp"

namespace songs {
namespace {

using Files = std::vector<std::string>;

void WriteText(const std::string& path, const std::string& text) {
    // The flush belongs to the test: without it, text still in the buffer could fail to reach the
    // disk after the check had passed.
    if (!(std::ofstream(path) << text << std::flush)) Fail("cannot write {}", path);
}

void BuildChart(const std::string& folder, const Files& files) {
    const Score score = Score::Load(files.front());
    const Chart chart = LayOutLevel(score);
    std::string faults;
    // Collects all faults before failing, so that they can be mended together. The chart is
    // written only when there are none.
    for (const auto& fault : FindLevelFaults(score, chart)) faults += "\n  " + fault;
    if (!faults.empty()) Fail("the level cannot be played:{}", faults);
    WriteText(fmt::format("{}/{}.txt", folder, score.name), FormatChart(chart));
}

void BuildSong(const std::string& folder, const Files& files) {
    const Score score = Score::Load(files.front());
    Save(MixDown(score), fmt::format("{}/{}.ogg", folder, score.name));
}

void BuildTables(const std::string& folder, const Files& files) {
    std::vector<Score> scores;
    // All scores are loaded before a table is written, because the tables are made from the whole
    // set.
    for (const auto& file : files) scores.push_back(Score::Load(file));
    for (const auto& [name, text] : SongTables(scores)) WriteText(fmt::format("{}/{}.txt", folder, name), text);
}

void BuildEffects(const std::string& folder, const Files& files) {
    for (const auto& [name, audio] : RenderEffects(files.front())) Save(audio, fmt::format("{}/{}.wav", folder, name));
}

// These names also stand in the usage text, which has to be kept in step.
const std::map<std::string, void (*)(const std::string&, const Files&)> kCommands{{"chart", BuildChart},
                                                                                  {"song", BuildSong},
                                                                                  {"tables", BuildTables},
                                                                                  {"effects", BuildEffects},
                                                                                  {"music-folder", WriteMusicFolder}};

}  // namespace
}  // namespace songs

int main(int argc, char** argv) {
    // The count is tested first, so `argv[1]` exists when it is looked up. It also ensures at
    // least one file, which the commands that take `files.front()` rely on.
    if (argc < 4 || !songs::kCommands.contains(argv[1])) {
        fmt::print(stderr,
                   "usage: song_builder chart|song|effects FOLDER FILE\n       song_builder tables FOLDER SCORE...\n"
                   "       song_builder music-folder FOLDER SONG SONG\n");
        return 2;
    }
    try {
        songs::kCommands.at(argv[1])(argv[2], {argv + 3, argv + argc});
    } catch (const std::exception& error) {
        // With a single file the message names that file, otherwise the command.
        fmt::print(stderr, "{}: error: {}\n", argc == 4 ? argv[3] : argv[1], error.what());
        return 1;
    }
}
