#pragma once
// Who holds an item: a kind and, for a person, a ship or a town, its index.
// It is never stored: CItem::GetOwner derives it from the item's flags and a
// search of the persons and ships.
class SItemOwner {
public:
    enum Kind : int {
        kPlayer = 0,
        kLent = 1,   // lent out by the player
        kPerson = 2, // equipped
        kShip = 3,   // a figurehead
        kTown = 4,
        kPlaced = 5, // in the world, not yet found
        kNobody = 6,
    };

    explicit SItemOwner(int kind = kNobody) : kind(kind) {}
    virtual ~SItemOwner() = default;
    static SItemOwner ForPerson(int person) { return SItemOwner(kPerson, person); }
    static SItemOwner ForShip(int ship) { return SItemOwner(kShip, ship); }
    static SItemOwner ForTown(int town) { return SItemOwner(kTown, town); }

    bool operator==(const SItemOwner& o) const { return kind == o.kind && index == o.index; }

    int kind;
    int index = -1; // person, ship or town; -1 for the other kinds

private:
    SItemOwner(int kind, int index) : kind(kind), index(index) {}
};
