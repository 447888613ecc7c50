#pragma once
// The program's composition: every answer to what a lower layer asks of a
// higher one, installed once at start-up, before anything runs.
void InstallGameServices();
