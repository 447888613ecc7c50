#pragma once
// The scene manager, the base of the game object: the three scene objects
// of a running game and two descriptors, the current scene and a second one
// that holds the requested next scene until the change is committed, and
// the scene just left afterwards. A change within the running scene's kind
// takes effect at once; a change of kind makes the running scene return to
// the in-game loop, which commits it.
#include "game/CScene.h"

#include <memory>

class CSceneManager {
public:
    CSceneManager() = default;
    virtual ~CSceneManager();
    CSceneManager(const CSceneManager&) = delete;
    CSceneManager& operator=(const CSceneManager&) = delete;

    // The ocean, sea-area and town scenes (the sea's and the towns'), then
    // the first scene; 1.
    int CreateScenes();
    void DestroyScenes();
    // For a new or a loaded game: a town, the sea-area map, a battle or
    // sailing, by where the player's fleet is; copied into the second
    // descriptor too.
    void ChooseFirstScene();
    // The events of a scene that starts; 1 when it may go on, 0 when it
    // must return at once (the game left playing, or the events asked for
    // another kind of scene, which is then the next scene).
    int RunSceneStartEvents();
    // A change inside the running scene: its events run and the descriptor
    // they leave becomes current at once. 1 while playing.
    int RequestScene(const SSceneDesc& requested, int outcome);
    // 1 when the kind changes (the running scene must return; the request
    // is the next scene), 0 when the request became the current descriptor.
    int ChangeScene(const SSceneDesc& requested);
    // After a scene returned: the fleet's passage from the scene left to
    // the next one, then the two descriptors change places.
    void CommitSceneChange();
    // Runs the scene of the current descriptor; 1 while playing.
    int RunCurrentScene(int newGame);
    void GetRunningSceneRect(RECT* out) const;
    void NotifyNameChanged(int which);
    void PlaySceneMusic();

    const SSceneDesc& GetCurrentDesc() const { return m_current; }
    const SSceneDesc& GetSecondDesc() const { return m_second; }
    void SetCurrentDesc(const SSceneDesc& desc) { m_current = desc; }
    CScene* GetRunningScene() const { return m_running; }
    // The scene object of a kind, null before CreateScenes.
    CScene* GetScene(int kind) const;

private:
    SSceneDesc m_current;
    SSceneDesc m_second;
    std::unique_ptr<CScene> m_ocean;
    std::unique_ptr<CScene> m_seaArea;
    std::unique_ptr<CScene> m_town;
    CScene* m_running = nullptr;
};

// The game object's current descriptor.
const SSceneDesc& GetCurrentSceneDesc();
// For the scenes: forward to the game object.
int RunSceneStartEvents();
int ChangeScene(const SSceneDesc& requested);
