// Any bytes as a hero's event file: the loader refuses or accepts without
// reading outside the block; an accepted file's records lie whole inside it
// and hold the parts they announce, every table entry and message is found
// inside it or not at all, and the event part of a save reads back as it
// was written.
#include "game/CEventData.h"
#include "world/save/CSaveDataFile.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CEventData events;
    std::vector<uint8_t> bytes(data, data + size);
    if (events.LoadEventBlock(bytes) != CEventData::kLoaded) {
        if (events.IsEventFileLoaded() || events.GetTotalTriggerCount() != 0 || events.FindTrigger(0))
            std::abort();
        return 0;
    }
    for (int k = 0; k < kTriggerKindCount; ++k)
        for (int i = 0; i < events.GetTriggerCount(k); ++i) {
            SEventTrigger t = events.GetTriggerInList(k, i);
            const SEventTriggerLayout* layout = events.GetTriggerLayout(k, i);
            if (!t || t.Size() < 8 || !layout || size_t(layout->size) > t.Size())
                std::abort();
            for (size_t w = 0; w < t.Size() / 4; ++w)
                (void)t.Word(w);
            for (int g = 0; g < layout->occurredCount + layout->notOccurredCount; ++g)
                events.HasTriggerOccurred(t.U16At(size_t(layout->outcomeList) + 2 + 2 * size_t(g)));
        }
    const int total = events.GetTotalTriggerCount();
    if (events.FindTrigger(total) || events.HasTriggerOccurred(0xFFFF))
        std::abort();
    for (int n : {0, 1, 2, 3, 63, 255, 4095, 0x3FFE, 65535}) {
        uint16_t element;
        uint32_t word;
        SEventMessage message;
        events.GetExecuteElement(n, &element);
        events.GetConditionWord(n, &word);
        events.GetUpdateWord(n, &word);
        if (events.GetMessage(n, &message))
            (void)std::strlen(message.text);
        std::span<const uint8_t> script = events.GetScript(n);
        if (!script.empty())
            (void)script.back();
    }
    // The state written is the state read back.
    events.GetFlags().Set(int(size % 256), true);
    events.SetCounter(int(size % 4), uint16_t(size));
    CSaveDataFile out;
    out.BeginFields(CSaveDataFile::kWriting, 0);
    events.SaveState(out);
    if (out.GetBody().size() != 40 + 4 * size_t(total))
        std::abort();
    CEventData again;
    again.LoadEventBlock(bytes);
    CSaveDataFile in;
    in.BeginFields(out.GetBody().data(), out.GetBody().size(), 0);
    again.LoadState(in);
    CSaveDataFile check;
    check.BeginFields(CSaveDataFile::kWriting, 0);
    again.SaveState(check);
    if (check.GetBody() != out.GetBody())
        std::abort();
    return 0;
}
