#pragma once
// An animated figure: a person or creature of one figure kind (0-54) doing
// one action, its strip read from "CHARA%02d.tv4" and animated by the
// action's frame sequence. The strips face left; a mirrored figure faces
// right.
#include "platform/Types.h"
#include "ui/CAnimeSprite.h"
#include "ui/FigureTables.h"

#include <cstdint>

// What the figures need to know of the game: the protagonist 0-6 (who
// decides person 5's figure) and whether the player holds an item (kind
// 30's gesture). The world answers (world/CWorldFigureFacts.h).
class CFigureFacts {
public:
    virtual ~CFigureFacts() = default;
    virtual int GetProtagonist() const = 0;
    virtual bool IsItemHeldByPlayer(int item) const = 0;
};

// The installed answers; a fault before they are installed.
const CFigureFacts& GetFigureFacts();
// At start-up: the answers they replace (a test that installs its own puts
// those back).
const CFigureFacts* InstallFigureFacts(const CFigureFacts* facts);

class CCharacter : public CAnimeSprite {
public:
    // The item that gives kind 30 a gesture of its own.
    static constexpr int kGestureItem = 20;

    CCharacter() = default;
    ~CCharacter() override = default;

    static int GetProtagonist();
    static bool IsItemHeldByPlayer(int item);

    // Sets the kind; for a kind 0-54 not yet shown, the figure goes into the
    // top layer at (0, 0, 56, 48) with `layer` as draw order, standing
    // (action 0), and invisible.
    void Load(int kind, uint32_t layer);
    // Kind none, action none, out of the layer, the picture freed.
    void Unload();
    // Visible, its top-left at the point (screen co-ordinates).
    void ShowAt(POINT point);
    void ShowAtXY(int x, int y) { ShowAt(POINT{x, y}); }
    // A new action: its strip and sequence from the start. An action the
    // kind lacks, or whose strip does not load, becomes standing (action 0).
    void SetAction(int action);
    // The strip mirrored (facing right) or not; reloaded only on a change.
    void SetMirrored(int mirrored);
    // Position i (0 .. length - 1) at once.
    void SetFrame(int i);
    // From the start, playing as remembered.
    void Restart();
    // The animation stops on reaching position i (outside the sequence: the
    // last position).
    void SetStopFrame(int i);
    void Pause();
    void Resume();
    // The duel attacker's double blow on the current strip.
    void SetDuelAttackFrames();
    // The sequence of suffering special move m (0-10 but 8) on the current
    // strip.
    void SetSpecialMoveFrames(int move);

    int GetKind() const { return m_kind; }
    int GetAction() const { return m_action; }
    int IsMirrored() const { return m_mirrored; }
    int GetSavedMode() const { return m_savedMode; }
    SIZE GetFrameSize() const { return SIZE{m_frameWidth, m_frameHeight}; }

private:
    // The strip of the kind and action into a new picture: 0 when neither
    // the action's entry nor entry 0 of the archive gives a strip.
    int LoadPicture();
    // The frame size of the new strip, moving the rectangle as the figure's
    // facing asks.
    void SetFrameSize(SIZE size);

    int m_kind = kNoFigureKind;
    int m_action = kNoFigureAction;
    int m_mirrored = 0;
    int m_savedMode = kAnimePlayOnce;
    int m_frameWidth = kFigureFrameWidth;
    int m_frameHeight = kFigureFrameHeight;
};
