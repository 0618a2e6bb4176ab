#include "engine/device/device.hpp"

#include <gmock/gmock.h>

#include "engine/storage/file_system.hpp"
#include "support/engine.hpp"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Device, CountryAndLanguageComeFromTheLocale) {
    const struct {
        const char *locale, *country, *language;
    } kCases[] = {
        {"pt_BR.UTF-8", "BR", "Portuguese"},   {"de_DE@euro", "DE", "German"}, {"zh_CN", "CN", "ChineseSimplified"},
        {"zh_TW", "TW", "ChineseTraditional"}, {"es_419", "US", "Spanish"},    {"C.UTF-8", "US", "English"},
        {"fo_FO.UTF-8", "FO", "Unknown"},      {"", "US", "English"},
    };
    for (const auto& [locale, country, language] : kCases) {
        Device::Override().locale = locale;
        EXPECT_EQ(Device::CountryCode(), country) << locale;
        EXPECT_EQ(Device::SystemLanguage(), language) << locale;
    }
}

TEST(Device, TheScanFindsAudioFilesInTheUsersMusicFolder) {
    const std::string home = support::TemporaryFolder();
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    ASSERT_TRUE(WriteFileAtomically(home + "/.config/user-dirs.dirs", "# mine\nXDG_MUSIC_DIR=\"$HOME/Musik\"\n"));
    for (const char* name : {"b.MP3", "a/100% #1.opus", "cover.png", "._b.mp3", "c.wav/notes.txt"}) {
        ASSERT_TRUE(WriteFileAtomically(home + "/Musik/" + name, ""));
    }
    EXPECT_THAT(Device::ScanAudioFiles(), ElementsAre(home + "/Musik/a/100% #1.opus", home + "/Musik/b.MP3"));

    Settings::Set("music_folder", home + "/missing");
    EXPECT_THAT(Device::ScanAudioFiles(), testing::IsEmpty());
}

TEST(Device, AnEmptyAddressIsNotOpened) {
    std::vector<std::string> opened;
    Device::Override().openUrl = [&](const std::string& url) { opened.push_back(url); };
    Device::OpenUrl("");
    Device::OpenUrl("https://example.org/");
    EXPECT_THAT(opened, ElementsAre("https://example.org/"));
}

}  // namespace
}  // namespace engine
