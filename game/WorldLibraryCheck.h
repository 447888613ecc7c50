#pragma once
// The start-up's check of the two world data libraries: each in turn is
// loaded and freed again. The first that is missing, cannot be loaded or
// holds a bad record is named in a message box ("Sorry No World%d.DLL", or
// where it is damaged) and the reason on stderr, and the program is to end.
int CheckWorldLibraries();
