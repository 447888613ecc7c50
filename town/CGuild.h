#pragma once
// The guild: items bought from and sold to the town, negotiation documents
// sent to the forces of the region, and the town's requests taken, reported
// and given up.
#include "town/GuildRequests.h"

#include <cstdint>

class CTownScene;

// The forces a document of that kind may go to: those of the region the
// player knows, but the player's, filtered by the kind; their count.
int ListDocumentTargets(int kind, int out[]);
// Some other force holds a share in the region and is not at war with the
// player's.
int HasWarCandidate();

class CGuild {
public:
    virtual ~CGuild() = default;

    void Visit(CTownScene* scene);
    // The row chosen (0-5), -1 when cancelled.
    int RunMenu();
    void BuyItem();
    void SellItem();

    void SendDocuments();
    // The row chosen (0-6), -1 when cancelled.
    int RunDocumentMenu();
    void SendDocument(int slot, int kind);

    void ListTownRequests();
    void PrepareOffers();
    void TakeRequest();
    void ReportRequest();
    void AbandonRequest();

    int GetOfferCount() const { return m_offerCount; }
    int GetOffer(int i) const { return i >= 0 && i < m_offerCount ? m_offers[i] : -1; }

private:
    void RedrawGold();
    void PassDay();

    CTownScene* m_scene = nullptr;
    int m_offers[kMaxTownOffers] = {};
    int32_t m_offerCount = 0;
};
