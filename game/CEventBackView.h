#pragma once
// The view of the event screen: it draws nothing and takes no input of its
// own, but it is modal, so while the event screen is open the running
// scene's views behind it get no input.
#include "ui/CView.h"

class CEventBackView : public CView {
public:
    int IsModal() const override { return 1; }
};
