#pragma once

#include <functional>
#include <string>

#include "ui/windows/window.hpp"

namespace game {

/// Asks whether to make a level of one audio file. Its continue button starts the import; the import closes it.
class DIYSongCofirmWnd final : public Window<DIYSongCofirmWnd> {
public:
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::MessageBox; }
    int PopWndPriority() const override { return 2; }

    /// Opens it for a file of this machine, to import that file on continue.
    static void AskToImport(std::string path);

    /// Shows the file's name, without folder or extension.
    void SetChestData(const std::string& path);

    /// Either may be empty.
    std::function<void()> continueEvent;
    std::function<void()> closeEvent;

private:
    void OnOpen() override;
    void CloseEvent();
    void PlaySong();
};

}  // namespace game
