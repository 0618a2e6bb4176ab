/*
 * Starts the ad services for a test, reads back what they logged for each back end, and works the
 * full-screen ad by taps. Sent remembers between calls how many bytes of each log it has read,
 * which is how it answers only what is new.
 */
#include "services/services_fixture.hpp"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/files.hpp"
#include "engine/core/fresh_start.hpp"
#include "engine/core/wall_clock.hpp"
#include "engine/gui/gui_rect.hpp"
#include "engine/scene/frame.hpp"
#include "engine/scene/scene.hpp"
#include "engine/storage/data_folder.hpp"
#include "support/tables.hpp"

namespace services_test {

AdsManager& StartServices(const std::string& locale) {
    UseBuiltInTables();
    Device::Override().locale = locale;
    Device::Override().networkReachable = true;

    AdsManager& ads = AdsManager::Instance();
    ads.CheckAdLoad();
    RunSeconds(1.5);
    return ads;
}

Lines Sent(const std::string& backEnd) {
    static std::map<std::string, size_t> bytesSeen;
    // Registered once, at the first call. An offset kept beyond the end of a new, shorter log
    // would make substr throw.
    [[maybe_unused]] static const bool kFresh = FreshStart::Add([] { bytesSeen.clear(); });
    RunFrames(12);

    const std::string file = ReadFile(DataFolder::Path("analytics/" + backEnd + ".jsonl")).value_or("");
    // Stores the new size and yields the old one: after 300 bytes, a log of 420 gives its last
    // 120.
    const std::string fresh = file.substr(std::exchange(bytesSeen[backEnd], file.size()));
    Lines lines;
    for (const std::string_view text : Split(fresh, "\n", EmptyParts::Drop)) {
        // The ordered kind keeps parameters as they were written, so tests can compare whole lines
        // as text.
        const auto line = nlohmann::ordered_json::parse(text);
        const std::string params = line.contains("params") ? " " + line.at("params").dump() : "";
        lines.push_back(line.value("name", line.value("type", "")) + ReplaceAll(params, "\"", "'"));
    }
    return lines;
}

Lines SentNames(const std::string& backEnd) {
    Lines names = Sent(backEnd);
    for (std::string& line : names) line = line.substr(0, line.find(' '));
    return names;
}

bool AdOnScreen() { return FindObject("Ad") != nullptr; }

void TapAd(const std::string& part) {
    SceneObject* object = FindObject("Ad/" + part);
    ASSERT_TRUE(object && object->ActiveInHierarchy()) << part << " is not shown";
    Tap(GuiRect::Of(*object).ScreenArea().Centre());
    RunFrames(2);
}

void WatchAd() {
    RunSeconds(3.1);
    TapAd("Continue");
}

void LeaveFor(double seconds) {
    Frame::NotifyPause(true);
    // The clock moves between the two notices, so no frame runs during the absence.
    WallClock::AdvanceManual(seconds);
    Frame::NotifyPause(false);
    RunFrames(3);
}

}  // namespace services_test
