#pragma once

namespace game {

/// Connects what each layer declares in its own words to the later layer that does the job.
/// Runs once, before the first scene loads.
void WireLayers();

void WireContent();
void WireUi();
void WireGameplay();
void WireServices();
void WireRunHud();
void WireRunWindows();
void WireDevtools();
void WireDiy();
void WireLegacyModes();

}  // namespace game
