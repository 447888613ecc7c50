#pragma once
// The world's answers to what the toolkit asks of it: the persons of the
// messages and the facts of the animated figures. The program installs
// them once at start-up.
void InstallWorldAnswers();
