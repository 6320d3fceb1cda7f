/*
 * Sends scheme-file errors and command-launcher failures to ShowErrorMessage, and clears both
 * handlers in reverse order with empty ones.
 */
#include "server/MessageHooks.h"

#include "framework/CommandLauncher.h"
#include "framework/forms/ClientMessageBox.h"
#include "syntax/SyntaxSchemeFile.h"

void InstallMessageHooks()
{
    SetSchemeErrorMessageHandler(ShowErrorMessage);
    TCommandLauncher::SetFailureReporter(ShowErrorMessage);
}

void RemoveMessageHooks()
{
    TCommandLauncher::SetFailureReporter({});
    SetSchemeErrorMessageHandler({});
}
