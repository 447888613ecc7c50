#pragma once
// What the world's rules ask of the fleet, ship, person and item screens: a
// post's name (a person's title shows the post he holds). The screens
// answer (screens/CScreenServices.h).
class CWorldScreens {
public:
    virtual ~CWorldScreens() = default;
    // The name of CrewPost 0-15; null outside the range.
    virtual const char* GetPostName(int post) const = 0;
};

// The installed answer; a fault (the program stops naming it) before one is
// installed.
const CWorldScreens& GetWorldScreens();
// At start-up; null takes it away again (tests that install their own).
// Returns the answer it replaces.
const CWorldScreens* InstallWorldScreens(const CWorldScreens* screens);
