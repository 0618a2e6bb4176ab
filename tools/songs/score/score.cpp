/*
 * Loads a score from its YAML file and keeps the clock that turns its ticks into seconds. Load
 * reads the plain settings first, then the parts, then the sections in the order of the file, each
 * of which starts where the one before it ends. Variables hold their defaults until a key replaces
 * them, and each map is finished only after all its keys were asked for, since Finish rejects the
 * others.
 */
#include "songs/score/score.hpp"

#include <algorithm>
#include <filesystem>

#include "songs/score/map_reader.hpp"

namespace songs {
namespace {

constexpr double kRingOutSeconds = 3.5;

Part ReadPart(const YAML::Node& node) {
    Part part;
    Strip& strip = part.strip;
    std::string around = "C4";
    MapReader read(node);
    read("sound", part.sound)("around", around)("shift", part.shift);
    read("gate", part.gate)("strum", part.strumMs)("early", part.earlyMs)("vibrato", part.vibrato);
    read("level", strip.level)("pan", strip.pan)("reverb", strip.reverb)("echo", strip.echo)("pump", strip.pump);
    read("lowCut", strip.lowCutHz)("highCut", strip.highCutHz).Finish();
    part.around = ReadPitch(around);
    return part;
}

Section ReadSection(const YAML::Node& node, const std::vector<Section>& earlier) {
    MapReader read(node);
    Section section;
    if (const auto like = read.Take("like")) {
        const auto model = std::ranges::find(earlier, like.as<std::string>(), &Section::name);
        if (model == earlier.end()) Fail("no section '{}' comes before line {}", like.Scalar(), like.Mark().line + 1);
        // Copies everything, the name included; the keys read below then replace only what this
        // section states.
        section = *model;
    }
    Lines more;
    read("name", section.name)("bars", section.bars)("energy", section.energy)("transpose", section.transpose);
    read("chords", section.chords)("play", section.play)("add", more);
    read("groove", section.groove)("fill", section.fill)("crash", section.crash)("riser", section.riser);
    read("road", section.road)("items", section.items).Finish();

    if (section.bars < 1) Fail("the section '{}' has no bars", section.name);
    // "play" replaces the whole inherited map, while "add" keeps it and sets single parts.
    for (const auto& [part, pattern] : more) section.play[part] = pattern;
    // Has to follow the copy, which brought the model's own start with it.
    section.startTick = earlier.empty() ? 0 : earlier.back().EndTick();
    return section;
}

}  // namespace

Score Score::Load(const std::string& path) {
    Score score{.name = std::filesystem::path(path).stem()};
    Listing& listing = score.listing;
    std::string key;
    MapReader read(YAML::LoadFile(path));
    read("id", listing.id)("title", listing.title)("artist", listing.artist)("scene", listing.scene);
    read("difficulty", listing.difficulty)("unlock", listing.unlock)("price", listing.price)("tag", listing.tag);
    read("tempo", score.tempo)("key", key)("swing", score.swing)("swungNote", score.swungNote);
    read("reverb", score.reverbSeconds)("kit", score.kit)("drumLevel", score.drumLevel);
    read("patterns", score.patterns)("grooves", score.grooves);
    for (const auto& part : read.Take("parts")) score.parts[part.first.Scalar()] = ReadPart(part.second);
    for (const auto& section : read.Take("sections")) score.sections.push_back(ReadSection(section, score.sections));
    read.Finish();

    if (score.sections.empty()) Fail("a score needs sections");
    // The key has no default: without one, the empty name fails here.
    score.key = Key::Read(key);
    return score;
}

// Within each pair of swung notes, the first half is stretched to the share `swing` and the second
// squeezed into the rest. With 0.6, the phases 0.25, 0.5 and 0.75 land on 0.3, 0.6 and 0.8; with
// 0.5 nothing moves. The ends of a pair stay in place, and time never runs backwards while `swing`
// lies between 0 and 1.
double Score::Seconds(int tick) const {
    const int pair = 2 * kTicksPerBar / swungNote;
    const double phase = static_cast<double>(tick % pair) / pair;
    const double swung = phase < 0.5 ? 2 * phase * swing : 1 - 2 * (1 - phase) * (1 - swing);
    return (tick / pair + swung) * pair / kTicksPerBeat * 60 / tempo;
}

double Score::Duration() const { return Seconds(sections.back().EndTick()) + kRingOutSeconds; }

}  // namespace songs
