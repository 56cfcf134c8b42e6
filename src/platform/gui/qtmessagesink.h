#pragma once
// Message boxes on screen.

#include "platform/messagesink.h"

class QtMessageSink : public MessageSink {
public:
    MessageAnswer show(const MessageRequest &request) override;
};
