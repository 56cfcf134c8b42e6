#include "fakemessagesink.h"

FakeMessageSink::FakeMessageSink()
{
    setMessageSink(this);
}

FakeMessageSink::~FakeMessageSink()
{
    setMessageSink(nullptr);
}

MessageAnswer FakeMessageSink::show(const MessageRequest &request)
{
    m_shown.append(request);
    if (answerer) {
        if (auto answer = answerer(request))
            return *answer;
    }
    if (!m_answers.isEmpty())
        return m_answers.takeFirst();
    return request.defaultButton;
}

QStringList FakeMessageSink::texts() const
{
    QStringList out;
    for (const MessageRequest &r : m_shown)
        out.append(r.text);
    return out;
}
