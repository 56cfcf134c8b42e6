#pragma once
// Records every message the program shows and answers it.

#include "platform/messagesink.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class FakeMessageSink : public MessageSink {
public:
    FakeMessageSink();
    ~FakeMessageSink() override;

    MessageAnswer show(const MessageRequest &request) override;

    // Answers queued in order; when none is queued the default button is pressed.
    void queueAnswer(MessageAnswer answer) { m_answers.append(answer); }
    // Optional hook that decides the answer (runs before the queue).
    std::function<std::optional<MessageAnswer>(const MessageRequest &)> answerer;

    const QList<MessageRequest> &shown() const { return m_shown; }
    int count() const { return int(m_shown.size()); }
    const MessageRequest &last() const { return m_shown.last(); }
    QStringList texts() const;
    void clear()
    {
        m_shown.clear();
        m_answers.clear();
    }

private:
    QList<MessageRequest> m_shown;
    QList<MessageAnswer> m_answers;
    MessageSink *m_previous = nullptr;
};
