#pragma once
// The one seam through which every part of the program talks to the user.
// The program installs a sink that shows message boxes; tests install one
// that records the calls and answers them.

#include <QString>

enum class MessageIcon { None, Critical, Question, Exclamation, Information };
enum class MessageButtons { OK, OKCancel, YesNo, YesNoCancel };
enum class MessageAnswer { OK, Cancel, Yes, No };

struct MessageRequest {
    QString text; // CR LF kept; the display turns it into line breaks
    QString title;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::OK;
    // The button chosen when the user just presses Enter; by default the first one.
    MessageAnswer defaultButton = MessageAnswer::OK;
};

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual MessageAnswer show(const MessageRequest &request) = 0;
};

// The installed sink. Until one is installed, messages go to standard error
// and are answered with their default button.
MessageSink &messageSink();
// Installs a sink (nullptr restores the standard-error one). The caller keeps ownership.
void setMessageSink(MessageSink *sink);

// Shorthand for the common call: one message with an OK button.
void showMessage(const QString &text, const QString &title, MessageIcon icon);
// A question; returns the button pressed.
MessageAnswer askMessage(const QString &text, const QString &title, MessageIcon icon, MessageButtons buttons,
                         MessageAnswer defaultButton);
