#pragma once
// Puts every report window in the registry under its menu letter (the menu and the batch mode use it).
void registraRelatorios();
