#pragma once
// Whether the main window and the program are in front. While either is
// not, input is let go and the CD music is paused; coming back resumes both
// once. The setters act only while the game runs with its display and
// input up (`running`), so activation changes while those are being built
// or torn down have no effect.
struct SActivationState {
    SActivationState() { Reset(); }

    // active := 1, the other three := 0.
    void Reset();
    // Passes the new state on to input and music; nothing when unchanged.
    void SetActive(int active);
    // The window inactive or minimised, or a dialog, menu or move loop runs.
    void SetWindowInactive(int on);
    // The program as a whole behind another one.
    void SetAppInactive(int on);
    // A dialog of the program opens (1) or closes (0). The dialogs are drawn
    // in the game's own frame, so the display goes on drawing; only the
    // music pauses and input is taken anew, as when the window is left.
    // Like the setters, it acts only while the game runs.
    void SetDialogOpen(int open);

    int active;
    int windowInactive;
    int appInactive;
    int running;

private:
    // One of the two flags changed, the display told, SetActive with the
    // flag's negation.
    void Change(int* flag, int on, void (*tellDisplay)(int));
};

extern SActivationState g_activationState;

// 1 while the game runs with display and input up and neither the window
// nor the program is inactive; the frame pump advances only then.
int IsGameActive();
void SetWindowInactive(int on);
void SetAppInactive(int on);
