#pragma once

/// Makes the clock font family "Digital Readout" available to the program's windows.
void loadClockFont();
