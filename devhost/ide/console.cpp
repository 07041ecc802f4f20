#include "devhost/ide/console.h"

#include <ostream>

namespace devhost {

using namespace vxjava;

namespace {

class Progress final : public IJaugePatience {
public:
    explicit Progress(Console& console) : console_(console) {}

    void DebutEtape(CTStringView caption) override { Show(u"  ", caption); }
    void FixeDetail(CTStringView detail) override { Show(u"    ", detail); }
    void FixeAnimation(CTStringView, int) override {}
    void FinEtape() override {}
    void SignaleEchec() override { Show(u"  ", u"(stopped)"); }
    void Rafraichit() override {}

private:
    void Show(CTStringView indent, CTStringView text) {
        if (!text.empty()) console_.PrintDetail(Concatene(indent, text));
    }

    Console& console_;
};

}  // namespace

void Console::Print(CTStringView text) {
    out_ << sVersUtf8(sRemplace(sRogneFin(text), kFinLigne, u"\n")) + '\n' << std::flush;
    last_printed_ = text;
}

void Console::PrintOnce(CTStringView text) {
    if (text != last_printed_) Print(text);
}

void Console::PrintDetail(CTStringView text) {
    if (verbose_) Print(text);
}

std::unique_ptr<IJaugePatience> Console::OpenProgress(CTStringView title) {
    if (!title.empty()) PrintOnce(title);
    return std::make_unique<Progress>(*this);
}

void Console::Trace(int, CTStringView description, CTStringView text) {
    PrintDetail(Formate(u"[{0}] {1}", text, description));
}

}  // namespace devhost
