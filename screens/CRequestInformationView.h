#pragma once
// The request card: one request of the world's table with its title, kind,
// requesting town, reward and a sentence that explains the task. The guild
// offers a request with it (accept and refuse); the information menu shows
// the player's own request with a close button.
#include "platform/Types.h"
#include "ui/CSurfaceSpriteView.h"

#include <cstdint>
#include <string>

class CRequest;

class CRequestInformationView : public CSurfaceSpriteView {
public:
    // The buttons' keys: any of them ends the card with its key.
    static constexpr int kAcceptKey = 1;
    static constexpr int kRefuseKey = 2;
    static constexpr int kCloseKey = 2;

    explicit CRequestInformationView(int offer) : m_offer(offer) {}
    ~CRequestInformationView() override;

    // The card of request 0-69 at `topLeft` (null: centred) on the layer,
    // its texts and buttons. 0 when it cannot be made.
    int Setup(int request, const POINT* topLeft, uint32_t layer);
    void DrawText();

    // The title: "달성" (in yellow) once the player's own request is carried
    // out, else "의뢰중" for it and "의뢰 내용" for an offer.
    static const char* GetTitle(int request, int* achieved);
    // The sentence that explains the request, filled in.
    static std::string GetDescription(const CRequest& request);

    int IsModal() const override { return 1; }

private:
    int m_offer;
    int m_request = 71;
};

// The card, modal: 1 when the player accepted the offer (the accept key),
// else 0 (refused, closed, the game quit, or the card could not be made).
int ShowRequestInformation(int offer, int request, const POINT* topLeft, uint32_t layer);
