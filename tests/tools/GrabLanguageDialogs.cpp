// Saves a picture of every language dialog into the folder given, each
// filled from a shipped language of the installation tree.
#include "framework/HostEntryPoints.h"
#include "languages/SchemeRoutines.h"
#include "languages/dialogs/AssociationsForm.h"
#include "languages/dialogs/CodeTemplateEditorForm.h"
#include "languages/dialogs/DelimiterForm.h"
#include "languages/dialogs/DualLineForm.h"
#include "languages/dialogs/LanguageForm.h"
#include "languages/LanguageManager.h"
#include "languages/dialogs/NumbersForm.h"
#include "languages/dialogs/SingleLineForm.h"
#include "languages/dialogs/SyntaxSchemeEditForm.h"
#include "languages/dialogs/SyntaxStyleForm.h"
#include "platform/vcl/Graphics.h"

#include <QApplication>
#include <QTabWidget>

#include <cstdio>
#include <filesystem>
#include <iostream>

namespace {

// Set once in main and read by the functions below. The host functions take no context argument,
// so hostFolder has to be reachable from outside them.
std::string outFolder;
std::string hostFolder;

// Cuts the answer to what fits and ends it with a zero. The caller's buffer must hold
// HostTextBufferSize bytes.
void Answer(const std::string& answer, char* buffer)
{
    std::snprintf(buffer, HostTextBufferSize, "%s", answer.c_str());
}

// The host's file-name functions over the installation tree of the build.
void InstallationFolder(const char*, char* buffer)
{
    // The path passed in is ignored, so the answer is the installation folder whatever file is
    // asked about. hostFolder must be set before this is called.
    Answer(hostFolder, buffer);
}

void WithExtension(const char* name, const char* ext, char* buffer)
{
    // Joins name and extension with a dot: VHDL and syn give VHDL.syn.
    Answer(std::string(name) + "." + ext, buffer);
}

void Save(QWidget& dialog, const std::string& name)
{
    // The dialog is shown and its pending events are handled before the picture is taken, so that
    // layout and size have settled.
    dialog.show();
    QApplication::processEvents();
    const std::string path = outFolder + "/" + name + ".png";
    dialog.grab().save(QString::fromStdString(path));
    std::cout << path << " " << dialog.width() << "x" << dialog.height() << "\n";
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt needs the application object before the first widget. It also takes its own options out
    // of argc and argv, so the arguments are counted after it.
    QApplication application(argc, argv);
    if (argc < 2) {
        std::cerr << "usage: grab_language_dialogs OUTDIR\n";
        return 2;
    }
    outFolder = argv[1];
    // Creates missing parents too and accepts a folder that is already there.
    std::filesystem::create_directories(outFolder);
    // Goes up two levels from the program's path: build/tools/grab_language_dialogs leads to
    // build/bin/System/Languages/.
    const std::string languages = std::filesystem::path(argv[0]).parent_path().parent_path().string() +
                                  "/bin/System/Languages/";
    auto scheme = NewEmptyScheme();
    scheme->LoadFromFile(languages + "VHDL.syn");
    TMemoCodeTemplates templates;
    templates.LoadFromFile(languages + "VHDL.tpl");

    TSingleLineForm single("New Language Name", "Name :", "Copy of VHDL");
    Save(single, "SingleLine");
    TDualLineForm dual("New Code Template", "Name :", "Description :", "proc", "process block");
    Save(dual, "DualLine");
    TCommentForm comment("/*", "*/", 1);
    Save(comment, "Comment");
    TStringForm string("\"", "\"", 0);
    Save(string, "String");
    TNumbersForm numbers(true, "16#", 2, "#");
    Save(numbers, "Numbers");
    TSyntaxStyleForm style(scheme->FontTable[0]);
    Save(style, "Style");
    TSyntaxSchemeEditForm editor(clBlack, clWhite, *scheme);
    auto* tabs = editor.findChild<QTabWidget*>("PageControl");
    for (int tab = 0; tab < tabs->count(); ++tab) {
        // The page must be in front before the grab, since a tab widget shows one page at a time.
        // Its caption becomes part of the file name.
        tabs->setCurrentIndex(tab);
        Save(editor, "SyntaxScheme-" + tabs->tabText(tab).toStdString());
    }
    TCodeTemplateEditorForm templateEditor(clBlack, clWhite, templates, "VHDL", languages + "VHDL.syn");
    Save(templateEditor, "CodeTemplates");
    TAssociationsForm associations({"vhd", "vhdl", "VHD", "vho"});
    Save(associations, "Associations");

    // Takes the last 17 characters off, leaving the bin folder with its slash. The manager's
    // directories below name the part cut off here, and the host functions are in place before
    // Load.
    hostFolder = languages.substr(0, languages.size() - std::string("System/Languages/").size());
    HostEntryPoints().ExtractFileDirFromPath = InstallationFolder;
    HostEntryPoints().ForceFileNameExtension = WithExtension;
    TLanguageManager manager;
    manager.SyntaxDirectory = manager.TemplateDirectory = "System/Languages/";
    manager.SyntaxFileExtension = "syn";
    manager.TemplateFileExtension = "tpl";
    manager.IniFileName = "Languages.ini";
    manager.Load();
    TLanguageForm setup(clBlack, clWhite, manager, "vhd");
    Save(setup, "LanguageSetup");
    return 0;
}
