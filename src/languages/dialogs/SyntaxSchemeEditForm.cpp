/*
 * Connects an editing session to its option tabs and a coloured preview. Controls write straight
 * into the session's working scheme and then call RefreshPreview, which gives the parser that
 * scheme and the memo a new sample. The scheme is loaded before the pages are built, because they
 * take their initial values from it. The caller's scheme is written only by
 * ShowSyntaxSchemeEditor, after OK and when something changed.
 */
#include "languages/dialogs/SyntaxSchemeEditForm.h"

#include "framework/forms/ModalRunner.h"
#include "languages/dialogs/ColouredMemo.h"
#include "languages/dialogs/DelimiterPage.h"
#include "languages/dialogs/DialogParts.h"
#include "languages/dialogs/KeywordsPage.h"
#include "languages/dialogs/LanguageNames.h"
#include "languages/dialogs/SchemeSample.h"
#include "languages/dialogs/SyntaxStyleForm.h"
#include "platform/memo/widget/DCMemo.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TSyntaxSchemeEditForm::TSyntaxSchemeEditForm(TColor defaultForeground, TColor defaultBackground,
                                             const TSyntaxScheme& scheme)
    : TServerDialog(), session_(defaultForeground, defaultBackground)
{
    setObjectName("SyntaxSchemeEditForm");
    setWindowTitle("Syntax Editor");
    session_.Load(scheme);

    // Handed to the delimiter and keyword pages, which change the session themselves and use this
    // to have the result shown.
    const auto refresh = [this] { RefreshPreview(); };
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("PageControl");
    tabs->addTab(NewOptionsPage(), "Options");
    const std::pair<TDelimiterCategory, const char*> categories[] = {
        {TDelimiterCategory::Comments, "Comments"},
        {TDelimiterCategory::Strings, "Strings"},
        {TDelimiterCategory::Numbers, "Numbers"}};
    for (const auto& [category, caption] : categories) {
        auto* page = new TDelimiterPage(session_, category, refresh, tabs);
        page->setObjectName(QString(caption) + "Page");
        tabs->addTab(page, caption);
    }
    auto* keywords = new TKeywordsPage(session_, refresh, tabs);
    keywords->setObjectName("KeywordsPage");
    tabs->addTab(keywords, "Keywords");

    preview_ = new TDCMemo(this);
    preview_->setObjectName("Preview");
    preview_->setFixedHeight(150);
    // The memo uses the parser member from here on, which is why the destructor has to detach it.
    SetUpColouredMemo(*preview_, previewParser_, defaultForeground, defaultBackground);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs, 1);
    layout->addWidget(new QLabel("Preview :", this));
    layout->addWidget(preview_);
    // OK needs no collecting of values, as the controls have already stored them in the working
    // scheme.
    connect(AddOkCancelRow(*this, *layout).ok, &QPushButton::clicked, this, &TSyntaxSchemeEditForm::accept);
    resize(560, 540);
    RefreshPreview();
}

// The preview outlives the members, as a child of the window.
TSyntaxSchemeEditForm::~TSyntaxSchemeEditForm()
{
    // Members are destroyed before the base class deletes child widgets, so without this the memo
    // would for a while hold a pointer to a destroyed parser.
    preview_->MemoSource().SetSyntaxParser(nullptr);
}

void TSyntaxSchemeEditForm::RefreshPreview()
{
    // The pages are built before the preview, so a refresh requested by then has nothing to draw
    // on.
    if (!preview_)
        return;
    // The parser gets the scheme before the text is replaced, so that the new sample is coloured
    // by the current rules.
    previewParser_.SetSyntaxScheme(session_.WorkScheme());
    MemoText& text = preview_->MemoSource().Text();
    const std::string sample = SchemeSampleText(session_.EditedBlock());
    // Lifted only for the load, so that the user cannot type into the sample.
    text.SetReadOnly(false);
    text.LoadFromBytes(sample);
    text.SetReadOnly(true);
    preview_->ViewChanged();
    preview_->viewport()->update();
}

QWidget* TSyntaxSchemeEditForm::NewOptionsPage()
{
    auto* page = new QWidget(this);
    page->setObjectName("OptionsPage");

    auto* nameGroup = NewGroup("LanguageNameGroup", " Language Name ", page);
    auto* nameEdit = NewTextEdit("LanguageName", nameGroup);
    nameEdit->setText(LanguageNameText(session_.WorkScheme().Name));
    (new QVBoxLayout(nameGroup))->addWidget(nameEdit);

    auto* left = new QVBoxLayout;
    left->addWidget(nameGroup);
    left->addWidget(NewSyntaxGroup(page));
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(NewDirectiveGroup(page));
    right->addWidget(NewStylesGroup(page));
    right->addStretch(1);
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(left, 1);
    layout->addLayout(right, 1);
    // Has to follow the three group functions, since it uses the controls they create.
    UpdateOptionEnabling();
    return page;
}

QGroupBox* TSyntaxSchemeEditForm::NewSyntaxGroup(QWidget* page)
{
    const TSyntaxBlock& block = session_.EditedBlock();
    auto* group = NewGroup("SyntaxOptions", " Syntax Options ", page);
    auto* caseSensitive = NewCheck("CaseSensitive", "C&ase sensitive", block.CaseSensitive, group);
    useMetaSymbol_ = NewCheck("UseMetaSymbol", "Use &meta symbol for escapes", block.UseMetaSymbol, group);
    metaSymbol_ = NewTextEdit("MetaSymbol", group);
    // The block holds the meta symbol as a single char.
    metaSymbol_->setMaxLength(1);
    metaSymbol_->setFixedWidth(32);
    // '\0' means no symbol and shows as an empty field; the handler below turns an empty field
    // back into '\0'.
    if (block.MetaSymbol != '\0')
        metaSymbol_->setText(ToQString(std::string(1, block.MetaSymbol)));
    metaToWrapLines_ = NewCheck("UseMetaToWrapLines", "And to &wrap long lines", block.UseMetaToWrapLines, group);
    auto* layout = new QGridLayout(group);
    layout->addWidget(caseSensitive, 0, 0, 1, 2);
    layout->addWidget(useMetaSymbol_, 1, 0);
    layout->addWidget(metaSymbol_, 1, 1);
    layout->addWidget(metaToWrapLines_, 2, 0, 1, 2);
    layout->setColumnStretch(2, 1);

    // Connected once the controls hold their initial values, so filling them neither writes to the
    // block nor refreshes the preview.
    BindSwitch(caseSensitive, &TBlockSwitches::CaseSensitive);
    BindSwitch(useMetaSymbol_, &TBlockSwitches::UseMetaSymbol);
    BindSwitch(metaToWrapLines_, &TBlockSwitches::UseMetaToWrapLines);
    connect(metaSymbol_, &QLineEdit::textChanged, this, [this](const QString& text) {
        const std::string symbol = FromQString(text);
        session_.EditedBlock().MetaSymbol = symbol.empty() ? '\0' : symbol.front();
        RefreshPreview();
    });
    return group;
}

QGroupBox* TSyntaxSchemeEditForm::NewDirectiveGroup(QWidget* page)
{
    const TSyntaxBlock& block = session_.EditedBlock();
    auto* group = NewGroup("DirectiveOptions", " Directive Options ", page);
    useDirectives_ = NewCheck("UseLineDirectives", "Highlight &Directives", block.UseLineDirectives, group);
    prefixLabel_ = new QLabel("Prefix ", group);
    directivePrefix_ = NewTextEdit("DirectivePrefix", group);
    directivePrefix_->setText(ToQString(block.LineDirectivePrefix));
    directiveStyle_ = NewButton("DirectiveStyle", "S&tyle...", group);
    auto* layout = new QGridLayout(group);
    layout->addWidget(useDirectives_, 0, 0, 1, 3);
    layout->addWidget(prefixLabel_, 1, 0);
    layout->addWidget(directivePrefix_, 1, 1);
    layout->addWidget(directiveStyle_, 1, 2);

    BindSwitch(useDirectives_, &TBlockSwitches::UseLineDirectives);
    // Reads the field itself and takes no argument, so it fits both signals below, of which only
    // textChanged passes the text.
    const auto takePrefix = [this] {
        session_.EditedBlock().LineDirectivePrefix = FromQString(directivePrefix_->text());
        RefreshPreview();
    };
    connect(directivePrefix_, &QLineEdit::textChanged, this, takePrefix);
    connect(directivePrefix_, &QLineEdit::editingFinished, this, takePrefix);
    // The member pointer names the field, not its present value, so the style ID is read at the
    // click.
    connect(directiveStyle_, &QPushButton::clicked, this, [this] { EditBlockStyle(&TSyntaxBlock::FIDirective); });
    return group;
}

QGroupBox* TSyntaxSchemeEditForm::NewStylesGroup(QWidget* page)
{
    const TSyntaxBlock& block = session_.EditedBlock();
    auto* group = NewGroup("MiscellaneousStyles", " Miscellaneous Styles ", page);
    useSymbols_ = NewCheck("UseSymbols", "Use Sym&bols", block.UseSymbols, group);
    symbolStyle_ = NewButton("SymbolStyle", "&Style...", group);
    useIdentifiers_ = NewCheck("UseIdentifiers", "Use &Identifiers", block.UseIdentifiers, group);
    identifierStyle_ = NewButton("IdentifierStyle", "St&yle...", group);
    auto* layout = new QGridLayout(group);
    layout->addWidget(useSymbols_, 0, 0);
    layout->addWidget(symbolStyle_, 0, 1);
    layout->addWidget(useIdentifiers_, 1, 0);
    layout->addWidget(identifierStyle_, 1, 1);
    layout->setColumnStretch(0, 1);

    BindSwitch(useSymbols_, &TBlockSwitches::UseSymbols);
    BindSwitch(useIdentifiers_, &TBlockSwitches::UseIdentifiers);
    connect(symbolStyle_, &QPushButton::clicked, this, [this] { EditBlockStyle(&TSyntaxBlock::FISymbol); });
    connect(identifierStyle_, &QPushButton::clicked, this, [this] { EditBlockStyle(&TSyntaxBlock::FIIdentifier); });
    return group;
}

// Ties a check box to one switch of the edited block. The block is fetched at each click and not
// captured, so the handler holds no reference into the scheme.
void TSyntaxSchemeEditForm::BindSwitch(QCheckBox* check, bool TBlockSwitches::*field)
{
    // Unlike toggled, clicked is not sent when code sets the check, so only the user's action is
    // stored.
    connect(check, &QCheckBox::clicked, this, [this, field](bool on) {
        session_.EditedBlock().*field = on;
        UpdateOptionEnabling();
        RefreshPreview();
    });
}

// Follows the check boxes and only enables or disables: a symbol or prefix whose switch is off
// keeps its text here and its value in the block.
void TSyntaxSchemeEditForm::UpdateOptionEnabling()
{
    metaSymbol_->setEnabled(useMetaSymbol_->isChecked());
    metaToWrapLines_->setEnabled(useMetaSymbol_->isChecked());
    for (QWidget* widget : std::initializer_list<QWidget*>{prefixLabel_, directivePrefix_, directiveStyle_})
        widget->setEnabled(useDirectives_->isChecked());
    symbolStyle_->setEnabled(useSymbols_->isChecked());
    identifierStyle_->setEnabled(useIdentifiers_->isChecked());
}

// EditStyle is given the style in the working table itself. A style belongs to everything that
// names its ID, so if symbols and identifiers both use style 3, editing either changes the look of
// both.
void TSyntaxSchemeEditForm::EditBlockStyle(int32_t TSyntaxBlock::*styleID)
{
    if (EditStyle(session_.StyleOf(session_.EditedBlock().*styleID)))
        RefreshPreview();
}

// Answers true only when `scheme` was changed: cancelling and confirming without a real change
// both give false and leave it as it was.
bool ShowSyntaxSchemeEditor(TColor defaultForeground, TColor defaultBackground,
                            TSyntaxScheme& scheme)
{
    TSyntaxSchemeEditForm form(defaultForeground, defaultBackground, scheme);
    if (form.ShowModal() != mrOk)
        return false;
    // Called only after OK, since it tidies the working copy. The form is a local object and still
    // holds its session after closing.
    const std::unique_ptr<TSyntaxScheme> stored = form.Session().Finish();
    if (!stored)
        return false;
    // Assigned into the caller's object, so references to that scheme stay valid.
    scheme.Assign(*stored);
    return true;
}
