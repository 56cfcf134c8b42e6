#pragma once
// What the end-to-end drivers print: one line "first|text" per event, CR and
// LF of the text shown as \n; and a message sink that prints each message box
// as "title|text" and presses its default button (or Yes, when asked to).

#include "platform/messagesink.h"

#include <QString>

#include <cstdio>

inline void printLine(const QString &first, QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    text.replace(QLatin1Char('\r'), QStringLiteral("\\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    std::fputs(qPrintable(first + QLatin1Char('|') + text + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

class PrintingMessageSink : public MessageSink {
public:
    // While true, a question with Yes among its buttons is answered Yes.
    bool answerYes = false;

    MessageAnswer show(const MessageRequest &request) override
    {
        printLine(request.title, request.text);
        if (answerYes && (request.buttons == MessageButtons::YesNo || request.buttons == MessageButtons::YesNoCancel))
            return MessageAnswer::Yes;
        return request.defaultButton;
    }
};
