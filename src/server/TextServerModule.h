#pragma once

#include "server/AbstractTextModule.h"

// The module the host gets from ServerFactory: named "TextEdit", the prefix
// of all its processes. It reads the editor preferences and registers every
// text process when it is made.
class TTextServerModule : public TAbstractTextModule {
public:
    explicit TTextServerModule(IClient* client);

protected:
    TServerDocument* NewDocument(const char* kind, const char* fileName) override;
};
