/*
 * Routes messages, text prompts and the busy state to one installed sink, and supplies the
 * captions and button results that go with them. Without a sink, a message goes to stderr and is
 * answered as if escaped, and a prompt counts as cancelled. The sink pointer, the replaceable
 * texts and the busy depth are shared by the whole process. The recording sink installs itself for
 * its lifetime and answers from queues filled beforehand.
 */
#include "common/messages/messages.h"

#include "platform/codec/codec.h"

#include <array>
#include <cstdio>

namespace common {

namespace {

constexpr std::array<tmessagebutton, 11> Buttons{{
    {mbYes, "Yes", "&Yes", mrYes},
    {mbNo, "No", "&No", mrNo},
    {mbOK, "OK", "OK", mrOk},
    {mbCancel, "Cancel", "Cancel", mrCancel},
    {mbAbort, "Abort", "&Abort", mrAbort},
    {mbRetry, "Retry", "&Retry", mrRetry},
    {mbIgnore, "Ignore", "&Ignore", mrIgnore},
    {mbAll, "All", "&All", mrAll},
    {mbNoToAll, "NoToAll", "N&o to All", mrNoToAll},
    {mbYesToAll, "YesToAll", "Yes to &All", mrYesToAll},
    {mbHelp, "Help", "&Help", mrNone},
}};

// Not owned: whoever installs a sink must keep it alive until it is replaced.
tmessagesink* Sink = nullptr;
// Built on first use, so it does not depend on the order in which static objects are initialised.
tmessagetexts& Texts() {
    static tmessagetexts texts;
    return texts;
}
std::string WithoutAccelerator(std::string s) {
    std::erase(s, '&');
    return s;
}
int BusyDepth = 0;

}  // namespace

std::span<const tmessagebutton> MessageButtons() { return Buttons; }

tmessagetexts DutchMessageTexts() {
    tmessagetexts t;
    // Indexed by the message kind itself, so the order must follow the kind constants.
    t.kindcaptions = {"Waarschuwing", "Fout", "Informatie", "Bevestiging"};
    t.buttoncaptions = {{"&Yes", "Ja"},      {"&No", "Nee"},         {"&Cancel", "Annuleer"}, {"&None", "Geen"},
                        {"&Abort", "Annuleer"}, {"&Retry", "Opnieuw"}, {"&Ignore", "Laat maar"}};
    t.inputcancel = "Annuleer";
    t.helpnotopened = "De help kon niet worden geopend.";
    t.helpnobrowser = "Er kon geen webbrowser worden gestart voor de helppagina";
    t.printtopdf = "Afdrukken naar PDF";
    t.printsavedas = "De afdruk is bewaard als";
    t.linknotopened = "Dit adres kon niet worden geopend:";
    t.linkrefused = "Vanuit een tekst worden alleen webpagina's en e-mailadressen geopend, niet:";
    t.spinrangewhole = "%1 is hier niet toegestaan: typ een geheel getal van %2 tot en met %3.";
    t.spinrangereal = "%1 is hier niet toegestaan: typ een getal van %2 tot en met %3.";
    return t;
}

const tmessagetexts& MessageTexts() { return Texts(); }

// Overwrites the shared object in place, so a reference obtained earlier from MessageTexts sees
// the new texts.
void SetMessageTexts(const tmessagetexts& texts) { Texts() = texts; }

// Accelerators are stripped from both sides before comparing, so with the Dutch texts "Cancel"
// matches the entry "&Cancel" and becomes "Annuleer". A caption without an entry, such as "OK",
// comes back unchanged.
std::string MessageButtonCaption(const std::string& platformCaption) {
    const std::string bare = WithoutAccelerator(platformCaption);
    for (const auto& [from, to] : Texts().buttoncaptions)
        if (WithoutAccelerator(from) == bare) return to;
    return platformCaption;
}

std::string MessageCaption(int kind, const std::string& caption) {
    if (!caption.empty()) return caption;
    // The range check guards the array index; other kinds get an empty caption.
    if (kind >= mtWarning && kind <= mtConfirmation) return Texts().kindcaptions[size_t(kind)];
    return std::string();
}

uint16_t DefaultMessageButton(uint16_t buttons) {
    for (uint16_t b : {mbOK, mbYes, mbRetry})
        if (buttons & b) return b;
    return 0;
}

uint16_t CancelMessageButton(uint16_t buttons) {
    for (uint16_t b : {mbCancel, mbNo, mbOK})
        if (buttons & b) return b;
    return 0;
}

// Expects a single bit: a mask of several buttons matches no row and gives mrNone, which is also
// the result of Help.
int ButtonResult(uint16_t bit) {
    for (const tmessagebutton& b : Buttons)
        if (b.bit == bit) return b.result;
    return mrNone;
}

// Abort, Retry and Ignore together contain none of the cancelling buttons, so escaping them gives
// mrCancel although no Cancel button is shown.
int EscapeMessageResult(uint16_t buttons) {
    uint16_t b = CancelMessageButton(buttons);
    return b ? ButtonResult(b) : mrCancel;
}

// Returns the sink it replaces, so that the caller can put it back later.
tmessagesink* SetMessageSink(tmessagesink* sink) {
    tmessagesink* old = Sink;
    Sink = sink;
    return old;
}

tmessagesink* MessageSink() { return Sink; }

int ShowMessageBox(const std::string& text, const std::string& caption, int kind, uint16_t buttons, int) {
    std::string chosen = MessageCaption(kind, caption);
    if (Sink) return Sink->ShowMessage(text, chosen, kind, buttons);
    std::fprintf(stderr, "%s%s%s\n", chosen.c_str(), chosen.empty() ? "" : ": ", text.c_str());
    return EscapeMessageResult(buttons);
}

std::string ErrorText(const std::exception& e) { return ErrorText(std::string_view(e.what())); }

// Text that is not valid UTF-8 is passed on byte for byte instead of being converted.
std::string ErrorText(std::string_view text) { return codec::IsUtf8(text) ? codec::FromUtf8(text) : std::string(text); }

bool AskText(const std::string& caption, const std::string& prompt, std::string& text) {
    return Sink ? Sink->AskText(caption, prompt, text) : false;
}

tbusycursor::tbusycursor() {
    // The depth is counted before the sink is tested, so it stays balanced without one; nested
    // guards do not repeat the call.
    if (BusyDepth++ == 0 && Sink) Sink->SetBusy(true);
}

tbusycursor::~tbusycursor() {
    if (--BusyDepth == 0 && Sink) Sink->SetBusy(false);
}

trecordingsink::trecordingsink() : previous_(SetMessageSink(this)) {}

trecordingsink::~trecordingsink() {
    // If another sink has been installed since, that one stays in place.
    if (MessageSink() == this) SetMessageSink(previous_);
}

int trecordingsink::ShowMessage(const std::string& text, const std::string& caption, int kind, uint16_t buttons) {
    messages.push_back({text, caption, kind, buttons});
    // With the queue empty, the answer is the same as that of a message box without a sink.
    if (answers.empty()) return EscapeMessageResult(buttons);
    int answer = answers.front();
    answers.pop_front();
    return answer;
}

bool trecordingsink::AskText(const std::string&, const std::string& prompt, std::string& text) {
    prompts.push_back(prompt);
    if (typed.empty()) return false;
    // Cuts the reply to 255 bytes; when nothing is queued, the caller's text stays untouched.
    text = typed.front().substr(0, 255);
    typed.pop_front();
    return true;
}

void trecordingsink::SetBusy(bool on) {
    // A running balance that returns to its starting value once every start has its end, while
    // busyseen keeps counting the starts.
    busy += on ? 1 : -1;
    if (on) ++busyseen;
}

std::string CannotBeReadMessage(const std::string& name) {
    return "The file " + codec::FromUtf8(name) + " cannot be read";
}

std::string FileDoesNotExistMessage(const std::string& name) {
    return "File " + codec::FromUtf8(name) + " does not exist";
}

}  // namespace common
