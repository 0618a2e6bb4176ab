#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.hpp"
#include "framework/singleton.hpp"

namespace game {

/// Holds the texts of the current language. Screens read them through `UILocalization`.
class LanguagesManager final : public Singleton<LanguagesManager> {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;

    static constexpr char kDefaultLanguage[] = "English";

    LanguagesManager();

    /// Loads the player's language, `MyDataManager::Language`.
    void InitLanguage() { Initialize("Languages", ""); }
    void Initialize(const std::string& name, std::string langID);

    /// Before any language is loaded, the key itself.
    std::string Name(std::string_view key) const;
    const Texts& GetAllItem() const { return m_localizedText; }

    /// The languages as they are stored ("Spanish") and as they call themselves ("Español"), index for index.
    const std::vector<std::string>& SupportedList() const { return m_supportedList; }
    const std::vector<std::string>& SupportedListShow() const { return m_supportedListShow; }

    /// A language was loaded. "LanguagleChangeUI" follows on the message bus, but only if this has a listener.
    Signal<> OnLanguageChange;

private:
    using Grid = std::vector<std::vector<std::string>>;

    /// Answers the column of the keys.
    size_t ReadLanguageNames(const Grid& grid);
    std::optional<size_t> ColumnOf(const std::string& language) const;
    void ReadTexts(const Grid& grid, size_t keyColumn, size_t textColumn);

    bool m_loaded = false;
    Texts m_localizedText;
    std::vector<std::string> m_supportedList;
    std::vector<std::string> m_supportedListShow;
};

}  // namespace game
