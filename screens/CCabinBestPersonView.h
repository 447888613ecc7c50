#pragma once
// The pop-up over an empty cabin of the posts screen: the persons who may
// be posted there, best first, as figures with their skill for the cabin;
// a click posts one of them.
#include "ui/CCharacterManager.h"
#include "ui/CPushButton.h"
#include "ui/CSurfaceSpriteView.h"

#include <cstdint>

// The invisible button over a candidate's figure; its tooltip names him and
// the post he holds.
class CPersonButton : public CPushButton {
public:
    explicit CPersonButton(int person) : m_person(person) {}
    int GetPerson() const { return m_person; }
    void OnHover(int on) override;

private:
    int m_person;
};

class CCabinBestPersonView : public CSurfaceSpriteView {
public:
    static constexpr int kCloseKey = 2;
    static constexpr int kFirstCandidateKey = 3;
    static constexpr int kHeight = 96;
    static constexpr int kMinWidth = 240;

    CCabinBestPersonView() = default;
    ~CCabinBestPersonView() override;

    // The chosen person, or 244 (closed, or a kind that asks for no skill).
    int Run(int kind, int rat, uint32_t layer);

    int IsModal() const override { return 1; }
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;

    int GetCandidateCount() const { return m_count; }
    int GetCandidate(int i) const { return i >= 0 && i < m_count ? m_candidates[i] : 244; }
    // The pop-up's width for n candidates.
    static int GetWidth(int n);

private:
    int Create(int kind, int rat, uint32_t layer);
    int Release() override;
    void Draw(int kind);

    int m_candidates[8] = {};
    int m_count = 0;
    CCharacterManager m_figures;
};
