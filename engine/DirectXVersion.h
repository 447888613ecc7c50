#pragma once
// Which version of the display and input services the platform provides.

// The version as 0 (none), 0x100 ... 0x700, and the platform as 0 (not
// determined), 1 or 2. Start-up refuses to run below 0x700. Never fails; its
// diagnostics go to the debugger output only.
void GetDirectXVersion(int* version, int* platform);
