#pragma once
// The world host of the tests: records what the rules tell, ask, play and
// set, answers questions from a list (then `otherwise`, no unless a test
// says), and formats messages as the game does. Installed for its lifetime; the host it replaced comes back.
#include "world/CWorldHost.h"

#include <string>
#include <utility>
#include <vector>

class CTestWorldHost : public CWorldHost {
public:
    CTestWorldHost() : m_previous(InstallWorldHost(this)) {}
    ~CTestWorldHost() override { InstallWorldHost(m_previous); }
    CTestWorldHost(const CTestWorldHost&) = delete;
    CTestWorldHost& operator=(const CTestWorldHost&) = delete;

    int GetSceneKind() const override { return scene; }
    uint32_t GetEventFileStamp(int) const override { return kDefaultEventStamp; }
    void ShowMessage(const char* text) const override { shown.push_back(text); }
    void ShowMessageById(int message) const override { shown.push_back("#" + std::to_string(message)); }
    int AskYesNo(const char* text) const override
    {
        asked.push_back(text);
        return Answer();
    }
    int AskYesNoById(int message) const override
    {
        asked.push_back("#" + std::to_string(message));
        return Answer();
    }
    std::string FormatMessage(int message, std::initializer_list<SMessageArg> args) const override
    {
        return FormatWorldMessage(message, args);
    }
    void ShowSpeakerMessage(const CPerson*, const char* text) const override { shown.push_back(text); }
    int AskSpeakerYesNo(const CPerson*, const char* text) const override
    {
        asked.push_back(text);
        return Answer();
    }
    // Every menu is cancelled.
    int RunStringMenu(const char* const*, int) const override { return -1; }
    void ShowRisingText(const char* text) const override { risen.push_back(text); }
    void PlaySound(int effect, int, int) const override { sounds.push_back(effect); }
    int IsEventScriptRunning() const override { return scriptRunning; }
    void SetGameOverKind(int kind) const override { gameOvers.push_back(kind); }
    void SetEventFlag(int flag, bool on) const override { flags.emplace_back(flag, on); }
    CObject* GetEventSystemObject() const override { return eventObject; }

    // The next answer of the list, then `otherwise`.
    int Answer() const
    {
        if (answers.empty())
            return otherwise;
        int a = answers.front();
        answers.erase(answers.begin());
        return a;
    }

    int scene = kNoScene;
    int scriptRunning = 0;
    int otherwise = 0;
    CObject* eventObject = nullptr;
    mutable std::vector<int> answers;
    mutable std::vector<std::string> shown, asked, risen;
    mutable std::vector<int> sounds, gameOvers;
    mutable std::vector<std::pair<int, bool>> flags;

private:
    const CWorldHost* m_previous;
};

// The same that keeps nothing (for long runs): messages go nowhere, every
// question is answered no.
class CQuietWorldHost : public CTestWorldHost {
public:
    void ShowMessage(const char*) const override {}
    void ShowMessageById(int) const override {}
    int AskYesNo(const char*) const override { return 0; }
    int AskYesNoById(int) const override { return 0; }
    void ShowSpeakerMessage(const CPerson*, const char*) const override {}
    int AskSpeakerYesNo(const CPerson*, const char*) const override { return 0; }
    void ShowRisingText(const char*) const override {}
    void PlaySound(int, int, int) const override {}
    void SetGameOverKind(int) const override {}
    void SetEventFlag(int, bool) const override {}
};
