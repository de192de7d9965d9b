/*
 * Builds the About dialog in code and tags its captions with language keys. It translates the
 * dialog through LoadFormLanguage, and only afterwards sets the title and version, which carry no
 * key. The bold title font is set aside before translation, because LoadFormLanguage gives every
 * child the window's plain font.
 */
#include "ui/frm_about.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "base/app_state.h"
#include "base/prompts.h"
#include "ui/form_language.h"
#include "ui/lang_texts.h"

namespace mv38::ui {

frmAbout::frmAbout(const base::AppState& app, base::Prompts& prompts, QWidget* parent)
    : QDialog(parent), prompts_(prompts) {
    setObjectName("frmAbout");
    setProperty(kTagProperty, "1052");

    auto* picture = new QLabel(this);
    picture->setObjectName("picIcon");
    picture->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48, 48));
    auto* title = new QLabel(this);
    title->setObjectName("lblTitle");
    // This copy is made before translation; its family is refreshed afterwards.
    QFont titleFont = title->font();
    titleFont.setBold(true);
    auto* version = new QLabel(this);
    version->setObjectName("lblVersion");
    auto* disclaimer = new QLabel(this);
    disclaimer->setObjectName("lblDisclaimer");
    disclaimer->setProperty(kTagProperty, "2100");
    disclaimer->setWordWrap(true);
    auto* description = new QLabel(this);
    description->setObjectName("lblDescription");
    description->setProperty(kTagProperty, "2101");
    description->setWordWrap(true);

    // The OK caption comes from key 101 through the tag. The System Info button has a fixed
    // caption and no tag, so translation leaves it unchanged.
    auto* ok = new QPushButton(this);
    ok->setObjectName("cmdOK");
    ok->setProperty(kTagProperty, "101");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* systemInfo = new QPushButton("&System Info...", this);
    systemInfo->setObjectName("cmdSysInfo");
    connect(systemInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);

    auto* layout = new QGridLayout(this);
    // The picture spans grid rows 0 to 2 of column 0, and the disclaimer and the button row below
    // span both columns.
    layout->addWidget(picture, 0, 0, 3, 1, Qt::AlignTop);
    layout->addWidget(title, 0, 1);
    layout->addWidget(version, 1, 1);
    layout->addWidget(description, 2, 1);
    layout->addWidget(disclaimer, 3, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(systemInfo);
    layout->addLayout(buttons, 4, 0, 1, 2);
    setMinimumWidth(420);

    LoadFormLanguage(*this, app);
    // Only the family is taken from the font that LoadFormLanguage set, and then the bold copy is
    // put back, so the title is bold in the language's font.
    titleFont.setFamily(title->font().family());
    title->setFont(titleFont);
    title->setText(base::kProgramTitle);
    // Text 2200, a space and the version constant, e.g. "<text 2200> 2.0.1".
    version->setText(LangText(app, 2200) + " " + kProgramVersion);
}

// Only a message box is shown.
void frmAbout::cmdSysInfo_Click() {
    // This platform has no system-information tool to start.
    prompts_.ShowMessage("此时系统信息不可用", base::kProgramTitle, base::MessageIcon::None, base::MessageButtons::Ok);
}

}  // namespace mv38::ui
