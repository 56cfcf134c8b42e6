/*
 * Every user message goes through one replaceable sink. showMessage and askMessage build a
 * MessageRequest and hand it to messageSink(). That returns the installed sink, or, while none is
 * installed, a file-local one that prints the title and text to standard error and answers with
 * the request's default button.
 */
#include "platform/messagesink.h"

#include <cstdio>

namespace {

class StandardErrorSink : public MessageSink {
public:
    MessageAnswer show(const MessageRequest &request) override
    {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(request.title), qUtf8Printable(request.text));
        return request.defaultButton;
    }
};

StandardErrorSink g_standardErrorSink;
// Only the pointer is stored, so an installed sink must stay alive until another call to
// setMessageSink replaces it.
MessageSink *g_sink = nullptr;

// The default answer for a one-button message is the first button of its set: Yes for the YesNo
// forms, OK for OK and OKCancel.
MessageAnswer firstButton(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
        return MessageAnswer::Yes;
    default:
        return MessageAnswer::OK;
    }
}

} // namespace

MessageSink &messageSink()
{
    return g_sink ? *g_sink : g_standardErrorSink;
}

void setMessageSink(MessageSink *sink)
{
    g_sink = sink;
}

void showMessage(const QString &text, const QString &title, MessageIcon icon)
{
    MessageRequest request;
    request.text = text;
    request.title = title;
    request.icon = icon;
    request.buttons = MessageButtons::OK;
    request.defaultButton = firstButton(request.buttons);
    messageSink().show(request);
}

MessageAnswer askMessage(const QString &text, const QString &title, MessageIcon icon, MessageButtons buttons,
                         MessageAnswer defaultButton)
{
    MessageRequest request;
    request.text = text;
    request.title = title;
    request.icon = icon;
    request.buttons = buttons;
    request.defaultButton = defaultButton;
    return messageSink().show(request);
}
