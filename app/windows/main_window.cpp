/*
 * Builds the frameless main window: a title bar made of pictures, a left column of command
 * buttons, area tabs, the media area and the right column. Every user action is routed through
 * runCommand, which finds the row that an item command is about and runs the action bound in the
 * CommandSet through report. If no action is bound, it tells the user that the command is not open
 * yet. applyLayout picks the window rectangle, and placeControls positions every child from
 * frameGeometry whenever the layout or size changes. A repeating 50 ms timer keeps the counts, the
 * area caption and the preview picture in step with the project model.
 */
#include "app/windows/main_window.h"

#include "app/panels/summary_texts.h"
#include "app/windows/button_hints.h"
#include "app/windows/hint_window.h"
#include "app/windows/media_area.h"
#include "app/windows/panel_menu.h"
#include "app/windows/panel_pieces.h"
#include "app/windows/right_column.h"
#include "app/windows/selection_preview.h"
#include "core/project/project_model.h"
#include "ui/app_icon.h"
#include "ui/message_box.h"
#include "ui/reported_command.h"
#include "ui/skinned_panel.h"
#include "ui/title_button_label.h"
#include "ui/window_dragger.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

// The icon stands at top 10; its picture stays inside the title bar.
constexpr int kIconPictureSize = ui::kTitleBarHeight - 10;

// The left command column, top to bottom: the command, its button's name, the glyph on it,
// whether it makes an album (those buttons have their own look) and its hint.
struct ColumnCommand
{
    MainCommand command;
    QString name;
    int glyph;
    bool makesAlbum;
    QString hint;
};

// Entry i becomes m_commandButtons[i], and placeControls puts it at g.commands[i], so this array
// order is the on-screen order from top to bottom.
const ColumnCommand kColumnCommands[kCommandCount] = {
    {MainCommand::AddPhotos, u"suiButton1"_s, 0, false, u"支持多个相片文件一起添加使用"_s},
    {MainCommand::AddMusic, u"suiButton2"_s, 1, false, u"支持多个音乐文件一起添加使用"_s},
    {MainCommand::AddLyrics, u"suiButton3"_s, 2, false, u"支持多个歌词文件一起添加使用"_s},
    {MainCommand::AlbumLength, u"suiButton4"_s, 3, false, u"两种同步：以相册长度为准,以音乐长度为准"_s},
    {MainCommand::TextEffects, u"suiButton5"_s, 4, false, u"支持多条文字特效,支持指定时间显示,颜色,字体,大小,字型等设置"_s},
    {MainCommand::KaraokeSettings, u"suiButton43"_s, 11, false,
     u"导入KSC卡拉OK歌词,随音乐预览逐字变色效果,支持颜色,字体,大小,简繁体等设置"_s},
    {MainCommand::OtherSettings, u"suiButton6"_s, 5, false, u"支持PAL,NTSC电视制式,画质效果支持一般画质,高清画质"_s},
    {MainCommand::MakeVcd, u"suiButton7"_s, 6, true, u"画面效果最高达到1280*720"_s},
    {MainCommand::MakeSvcd, u"suiButton8"_s, 7, true, u"画面效果最高达到1280*720"_s},
    {MainCommand::MakeDvd, u"suiButton9"_s, 8, true, u"画面效果最高达到1920*1080"_s},
    {MainCommand::MakeAvi, u"suiButton10"_s, 9, true, u"画面效果最高达到1920*1080"_s},
    {MainCommand::MakePictureSequence, u"suiButton11"_s, 10, true,
     u"生成 JPG、BMP、TGA 或 PCX 序列图片,画面效果最高达到1920*1080"_s},
    {MainCommand::MakeMp4, u"suiButton_mp4"_s, 12, true,
     u"生成手机、电视、电脑都能播放的 MP4 相册,画面效果最高达到1920*1080"_s},
};

// Indexed by the numeric value of MediaKind, in the order Photos, Music, Lyrics.
const QString kAreaHints[3] = {u"显示相片文件的缩略图区域"_s, u"显示音乐文件的缩略图区域"_s,
                               u"显示歌词文件的缩略图区域"_s};

// Lets context-menu preview entries stay silent when their action is unset, like a double-click
// does.
bool isPreview(MainCommand command)
{
    return command == MainCommand::PreviewPhoto || command == MainCommand::PreviewMusic
           || command == MainCommand::PreviewLyric;
}

// The panel an item command is about; Photos for commands that are about none.
std::optional<MediaKind> itemPanel(MainCommand command)
{
    // Column commands and whole-panel commands (delete all, auto bind, unbind all) return nullopt,
    // so runCommand gives them kNoItemSelected.
    switch (command) {
    case MainCommand::DeletePhoto:
    case MainCommand::PreviewPhoto:
        return MediaKind::Photos;
    case MainCommand::DeleteMusic:
    case MainCommand::BindMusic:
    case MainCommand::UnbindMusic:
    case MainCommand::PreviewMusic:
        return MediaKind::Music;
    case MainCommand::DeleteLyric:
    case MainCommand::BindLyric:
    case MainCommand::UnbindLyric:
    case MainCommand::LyricSettings:
    case MainCommand::PreviewLyric:
        return MediaKind::Lyrics;
    default:
        return std::nullopt;
    }
}

MainCommand previewCommand(MediaKind kind)
{
    // Any kind other than Photos or Music maps to PreviewLyric.
    return kind == MediaKind::Photos ? MainCommand::PreviewPhoto
           : kind == MediaKind::Music ? MainCommand::PreviewMusic
                                      : MainCommand::PreviewLyric;
}

// When stretched is true, the pixmap is scaled to the label's size; the middle bar and bottom
// strip use this so they widen with the window.
QLabel *picture(QWidget *parent, const QString &name, const QPixmap &pixmap, bool stretched)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(pixmap);
    label->setScaledContents(stretched);
    return label;
}

QString areaCaptionText(MediaKind kind, const SummaryTexts &texts)
{
    switch (kind) {
    case MediaKind::Photos:
        return u"相片区域　共 %1 张相片　　按住鼠标左键拖动缩略图可调整顺序，双击缩略图可预览效果"_s.arg(texts.photoCount);
    case MediaKind::Music:
        return u"音乐区域　共 %1 个音乐文件　　拖动缩略图可调整播放顺序，双击可预览音乐"_s.arg(texts.musicCount);
    case MediaKind::Lyrics:
        break;
    }
    return u"歌词区域　共 %1 个歌词文件　　拖动缩略图可调整顺序，双击可预览歌词"_s.arg(texts.lyricCount);
}

} // namespace

// A top-level window without a system frame, so the title bar, its buttons and window dragging are
// all provided by the labels built below.
MainWindow::MainWindow(const ui::SkinPictures &skin, ProjectModel &model, const ProgramFolder &program,
                       std::function<void(int)> endProcess)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , m_skin(skin)
    , m_panelPictures(ui::makePanelPictures())
    , m_model(model)
    , m_program(program)
    , m_endProcess(std::move(endProcess))
{
    setObjectName(u"Form1"_s);
    setWindowTitle(u"Velumo"_s);
    setWindowIcon(QIcon(ui::makeAppIcon(64)));
    // The 12-pixel font is inherited by every child that does not set its own.
    QFont font(u"宋体"_s);
    font.setPixelSize(12);
    setFont(font);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ui::skin::kBackground);
    setPalette(palette);

    // Created first because the command column, area tabs, right column and title bar all register
    // their hints with it.
    m_buttonHints = new ButtonHints(this);
    // Also creates m_preview, which the MediaArea constructor on the next line takes by reference;
    // swapping these two lines would dereference a null pointer.
    buildCommandColumn();
    m_media = new MediaArea(this, model.form1, program, m_panelPictures, *m_preview);
    // Panel-level actions go through report too, so they get the same message-box wrapping as
    // commands.
    m_media->setCommandRunner([this](const std::function<void()> &action) { return report(action); });
    // A double-click runs the panel's preview with the clicked row in place of the selection, and
    // stays quiet when no preview is set.
    connect(m_media, &MediaArea::itemActivated, this,
            [this](MediaKind kind, int row) { runCommand(previewCommand(kind), true, row); });
    // The menu runs the chosen command (quiet only for preview entries) or switches that panel
    // between list and icon mode.
    connect(m_media, &MediaArea::contextMenuWanted, this, [this](MediaKind kind, QPoint at) {
        closeHints();
        showPanelMenu(kind, at, this,
                      {[this](MainCommand c) { runCommand(c, isPreview(c)); },
                       [this, kind](bool list) { setListMode(kind, list); }});
    });
    // The stylesheet selects on the dynamic "current" property, and Qt does not restyle a widget
    // when a property changes, so each tab is unpolished and polished again.
    connect(m_media, &MediaArea::areaShown, this, [this](MediaKind kind) {
        for (std::size_t i = 0; i < m_areaLabels.size(); ++i) {
            m_areaLabels[i]->setProperty("current", i == std::size_t(kind));
            m_areaLabels[i]->style()->unpolish(m_areaLabels[i]);
            m_areaLabels[i]->style()->polish(m_areaLabels[i]);
        }
        refreshSummary();
    });
    m_rightColumn = new RightColumn(this, *m_buttonHints);
    connect(m_rightColumn, &RightColumn::modeRequested, this, &MainWindow::setListMode);
    connect(m_rightColumn, &RightColumn::commandRequested, this, [this](MainCommand c) { runCommand(c); });
    buildAreaLabels();
    buildTitleBar();

    // This timer and the next are configured as single-shot 1 ms timers but are neither connected
    // nor started here; they are only reachable through their accessors.
    m_startupCheck = new QTimer(this);
    m_startupCheck->setObjectName(u"Timer_qidongxiangdao"_s);
    m_startupCheck->setInterval(1);
    m_startupCheck->setSingleShot(true);

    m_exitCleanUp = new QTimer(this);
    m_exitCleanUp->setObjectName(u"Timer_tuichuruanjian"_s);
    m_exitCleanUp->setInterval(1);
    m_exitCleanUp->setSingleShot(true);

    // Repeats from construction onward; each tick refreshes the summary and advances the right
    // column's help.
    m_summaryTimer = new QTimer(this);
    m_summaryTimer->setObjectName(u"Timer_qita_shiyong"_s);
    m_summaryTimer->setInterval(50);
    connect(m_summaryTimer, &QTimer::timeout, this, [this] {
        refreshSummary();
        m_rightColumn->tickHelp();
    });
    m_summaryTimer->start();

    // This emits areaShown, which runs refreshSummary, so the right column, area caption and tabs
    // must already exist. applyLayout then sizes the window and places every control.
    m_media->showArea(MediaKind::Photos);
    applyLayout(WindowLayout::Start);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildCommandColumn()
{
    for (int i = 0; i < kCommandCount; ++i) {
        const ColumnCommand &entry = kColumnCommands[i];
        const MainCommand command = entry.command;
        auto *button = new QPushButton(commandCaption(command), this);
        button->setObjectName(entry.name);
        // Album-making buttons get the output style and the others get the command style.
        button->setStyleSheet(entry.makesAlbum ? ui::outputButtonStyle() : ui::commandButtonStyle());
        button->setIcon(ui::commandIcon(entry.glyph));
        button->setIconSize(QSize(18, 18));
        // With NoFocus, clicking a button never takes keyboard focus away from other widgets.
        button->setFocusPolicy(Qt::NoFocus);
        button->setCursor(Qt::PointingHandCursor);
        // Item hints close before the command runs. An unset command shows the not-open message,
        // because quietWhenUnset stays false here.
        connect(button, &QPushButton::clicked, this, [this, command] {
            closeHints();
            runCommand(command);
        });
        m_buttonHints->add(button, entry.hint);
        m_commandButtons[std::size_t(i)] = button;
    }
    m_preview = new SelectionPreview(this);
}

void MainWindow::buildAreaLabels()
{
    m_areaCaption = new QLabel(this);
    m_areaCaption->setObjectName(u"Label_quyu_biaoti"_s);
    QPalette captionPalette = m_areaCaption->palette();
    captionPalette.setColor(QPalette::WindowText, ui::skin::kTextMuted);
    m_areaCaption->setPalette(captionPalette);
    m_areaCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // Object names indexed by MediaKind value. The Photos tab starts as current to match the
    // showArea(Photos) call in the constructor.
    static const QString names[3] = {u"Label_xiangpianquyu"_s, u"Label_yinyuequyu"_s, u"Label_gecequyu"_s};
    for (const MediaKind kind : kAllMediaKinds) {
        const auto k = std::size_t(kind);
        auto *label = new ClickableLabel(names[k], areaName(kind), this);
        label->setStyleSheet(ui::areaTabStyle());
        label->setProperty("current", kind == MediaKind::Photos);
        connect(label, &ClickableLabel::clicked, this, [this, kind] { showArea(kind); });
        m_buttonHints->add(label, kAreaHints[k]);
        m_areaLabels[k] = label;
    }
    m_websiteLabel = new ClickableLabel(u"Label_wangzhanmoban"_s, u"网站模板"_s, this);
    m_websiteLabel->setStyleSheet(ui::areaTabStyle());
    m_buttonHints->add(m_websiteLabel, u"打开此软件的网站模板页面"_s);
    // A bound OpenWebsite action takes precedence; otherwise the shipped help page is opened as a
    // local file URL.
    connect(m_websiteLabel, &ClickableLabel::clicked, this, [this] {
        if (m_commands.has(MainCommand::OpenWebsite))
            runCommand(MainCommand::OpenWebsite);
        else
            QDesktopServices::openUrl(QUrl::fromLocalFile(m_program.resolveShipped(u"help\\templates.html"_s)));
    });
}

// The picture label is handed back through the reference parameter so that placeControls can give
// it and its button label the same rectangle.
ui::TitleButtonLabel *MainWindow::titleLabel(const QString &name, const ui::TitleButtonPictures &pictures,
                                             QLabel *&pictureLabel)
{
    pictureLabel = picture(this, name + u"_tupian"_s, pictures.normal, false);
    auto *label = new ui::TitleButtonLabel(pictureLabel, this);
    label->setObjectName(name);
    label->setPictures(pictures.normal, pictures.hover, pictures.pressed);
    return label;
}

void MainWindow::buildTitleBar()
{
    // The left and right ends keep their pixmap width, while the middle bar and bottom strip
    // stretch.
    m_left = picture(this, u"Image_zuo1"_s, m_skin.Image_zuo1, false);
    m_middle = picture(this, u"Image_zhong1"_s, m_skin.Image_zhong1, true);
    m_right = picture(this, u"Image_you1"_s, m_skin.Image_you1, false);
    m_bottom = picture(this, u"Image_xia"_s, m_skin.Image_xia, true);

    // The icon is transparent to the mouse, so presses on it reach the widget beneath it.
    m_icon = picture(this, u"Image_ico"_s, ui::makeAppIcon(kIconPictureSize), false);
    m_icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_icon->setGeometry(6, 5, 32, 32);
    m_icon->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_caption = new QLabel(windowTitle() + u"  电子相册制作"_s, this);
    m_caption->setObjectName(u"Label_biaoti"_s);
    QFont captionFont(u"黑体"_s);
    captionFont.setPixelSize(15);
    captionFont.setBold(true);
    m_caption->setFont(captionFont);
    QPalette captionPalette = m_caption->palette();
    captionPalette.setColor(QPalette::WindowText, ui::skin::kTitleText);
    m_caption->setPalette(captionPalette);
    m_caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    // adjustSize fixes the caption's height, which placeControls uses to centre it vertically in
    // the bar.
    m_caption->adjustSize();

    // The close label reuses the right-end picture label and swaps the right-end pixmaps for
    // normal, hover and pressed.
    m_close = new ui::TitleButtonLabel(m_right, this);
    m_close->setObjectName(u"Label_guanbi"_s);
    m_close->setPictures(m_skin.Image_you1, m_skin.Image_you2, m_skin.Image_you3);
    // Clicking only emits exitRequested; the window itself is not closed here.
    connect(m_close, &ui::TitleButtonLabel::clicked, this, &MainWindow::exitRequested);
    m_fullScreen = titleLabel(u"Label_quanping"_s, m_skin.fullScreen, m_fullScreenPicture);
    m_restore = titleLabel(u"Label_huanyuan"_s, m_skin.restore, m_restorePicture);
    m_startLayout = titleLabel(u"Label_kaishibuju"_s, m_skin.startLayout, m_startLayoutPicture);
    connect(m_fullScreen, &ui::TitleButtonLabel::clicked, this, [this] { applyLayout(WindowLayout::FullScreen); });
    connect(m_restore, &ui::TitleButtonLabel::clicked, this, [this] { applyLayout(WindowLayout::Restored); });
    connect(m_startLayout, &ui::TitleButtonLabel::clicked, this, [this] { applyLayout(WindowLayout::Start); });
    m_buttonHints->add(m_close, u"退出软件"_s);
    m_buttonHints->add(m_fullScreen, u"全屏"_s);
    m_buttonHints->add(m_restore, u"窗体放大"_s);
    m_buttonHints->add(m_startLayout, u"启动窗体"_s);

    auto *dragger = new ui::WindowDragger(this);
    // Only the left end and the middle bar drag the window; the right end is taken by the close
    // label.
    dragger->addHandle(m_left);
    dragger->addHandle(m_middle);
    // Installed after the dragger, so it sees the double-click first.
    m_middle->installEventFilter(this);
}

void MainWindow::setMessageBox(ui::MessageBox *box)
{
    m_messageBox = box;
}

void MainWindow::setHintWindows(HintWindow *buttons, const std::array<HintWindow *, 3> &items)
{
    // The items array is in Photos, Music, Lyrics order, matching the media area's hint slots.
    m_buttonHints->setWindow(buttons);
    m_media->setItemHints(items);
}

void MainWindow::setCommand(MainCommand command, std::function<void()> action)
{
    m_commands.set(command, std::move(action));
}

void MainWindow::setItemCommand(MainCommand command, std::function<void(int row)> action)
{
    m_commands.setItem(command, std::move(action));
}

// Without a message box, the action runs directly and always counts as a success.
bool MainWindow::report(const std::function<void()> &action)
{
    if (m_messageBox != nullptr)
        return ui::runReported(*m_messageBox, action);
    action();
    return true;
}

// For example, DeleteMusic with no item while the Music area is shown with row 2 selected gets row
// 2. With the Photos area shown instead, selectedRow gives kNoItemSelected, because MediaArea only
// reports the shown area's selection.
void MainWindow::runCommand(MainCommand command, bool quietWhenUnset, std::optional<int> item)
{
    const std::optional<MediaKind> panel = itemPanel(command);
    const int row = item ? *item : panel ? m_media->selectedRow(*panel) : kNoItemSelected;
    // An empty function means nothing is bound for this command.
    if (const std::function<void()> action = m_commands.bound(command, row)) {
        report(action);
        return;
    }
    // The unset message names the command, for example "“删除音乐”功能尚未开放，敬请期待。".
    if (!quietWhenUnset && m_messageBox != nullptr)
        m_messageBox->showMessage(u"“%1”功能尚未开放，敬请期待。"_s.arg(commandCaption(command)));
}

void MainWindow::applyLayout(WindowLayout layout)
{
    // Stored first so that a later title double-click computes the next layout from this one.
    m_layout = layout;
    const QScreen *screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    // Falls back to the primary screen, then to a fixed 1366×768 rectangle when no screen is
    // available.
    const QRect area = screen != nullptr ? screen->geometry() : QRect(0, 0, 1366, 768);
    setGeometry(windowGeometry(layout, area));
    // Called explicitly because setGeometry raises no resize event when the size does not change.
    placeControls();
}

void MainWindow::placeControls()
{
    // Returns early until buildTitleBar has created the close label.
    if (m_close == nullptr)
        return;
    const int w = width();
    const int h = height();
    const int barHeight = m_skin.Image_zhong1.height();
    const int leftWidth = m_skin.Image_zuo1.width();
    const int rightWidth = m_skin.Image_you1.width();
    const int stripHeight = m_skin.Image_xia.height();
    m_left->setGeometry(0, 0, leftWidth, barHeight);
    // For example, with a width of 1000, a 200-pixel left end and a 100-pixel right end, the
    // middle bar sits at x = 200 and is 700 wide; std::max keeps the width at zero when the window
    // is narrower than both ends together.
    m_middle->setGeometry(leftWidth, 0, std::max(0, w - leftWidth - rightWidth), barHeight);
    m_right->setGeometry(w - rightWidth, 0, rightWidth, barHeight);
    m_bottom->setGeometry(0, h - stripHeight, w, stripHeight);
    // The caption's x of 42 sits just right of the 32-pixel icon placed at x = 6.
    m_caption->move(42, (barHeight - m_caption->height()) / 2);

    const FrameGeometry g = velumo::frameGeometry(size(), barHeight, stripHeight);
    // The close label covers exactly the right-end picture that it swaps.
    m_close->setGeometry(w - rightWidth, 0, rightWidth, barHeight);
    for (const auto &[pictureLabel, label, rect] :
         {std::tuple{m_fullScreenPicture, m_fullScreen, g.fullScreenLabel},
          std::tuple{m_restorePicture, m_restore, g.restoreLabel},
          std::tuple{m_startLayoutPicture, m_startLayout, g.startLayoutLabel}}) {
        pictureLabel->setGeometry(rect);
        label->setGeometry(rect);
    }

    for (int i = 0; i < kCommandCount; ++i)
        m_commandButtons[std::size_t(i)]->setGeometry(g.commands[std::size_t(i)]);
    m_preview->setGeometry(g.previewPanel);
    // The caption text starts 4 pixels inside its slot.
    m_areaCaption->setGeometry(g.areaCaption.adjusted(4, 0, 0, 0));
    m_media->setGeometry(g.mediaFrame);
    m_rightColumn->place(g);
    for (std::size_t i = 0; i < m_areaLabels.size(); ++i)
        m_areaLabels[i]->setGeometry(g.areaLabels[i]);
    m_websiteLabel->setGeometry(g.websiteLabel);

    // Raised last so that the stretched bar pictures and panels placed earlier cannot cover the
    // title items. The button labels come after their pictures so that they receive the clicks.
    for (QWidget *top : std::initializer_list<QWidget *>{m_icon, m_caption, m_fullScreenPicture, m_restorePicture,
                                                          m_startLayoutPicture, m_fullScreen, m_restore,
                                                          m_startLayout, m_close})
        top->raise();
}

void MainWindow::refreshSummary()
{
    // Only the exact texts "True" and "False" change the picture's visibility; any other text
    // leaves it as it is. MediaArea::preview writes "True".
    const QString shown = m_model.form1.Edit_Image_chakanxiangpian_T_or_F.text();
    if (shown == u"True"_s)
        m_preview->setPictureVisible(true);
    else if (shown == u"False"_s)
        m_preview->setPictureVisible(false);
    const SummaryTexts texts = summaryTexts(m_model.form1);
    m_rightColumn->showSummary(texts);
    const QString caption = areaCaptionText(m_media->shownArea(), texts);
    // Setting the text only when it differs avoids a relayout on every 50 ms tick.
    if (m_areaCaption->text() != caption)
        m_areaCaption->setText(caption);
}

void MainWindow::rebuildPanel(MediaKind kind)
{
    m_media->rebuild(kind);
}

void MainWindow::showArea(MediaKind kind)
{
    m_media->showArea(kind);
}

void MainWindow::setListMode(MediaKind kind, bool listMode)
{
    m_media->setMode(kind, listMode);
}

void MainWindow::reloadPanelPictures(MediaKind kind)
{
    m_media->panel(kind)->reloadPictures();
}

void MainWindow::refreshPanelList(MediaKind kind)
{
    m_media->panel(kind)->refreshList();
}

void MainWindow::clearSelection(MediaKind kind)
{
    // The same no-selection marker that MediaArea::showArea writes for the non-photo areas.
    m_model.form1.Edit_xiangpian_down_id.setText(u"wu"_s);
    m_media->panel(kind)->hideFrames();
}

void MainWindow::resetSelectionPreview()
{
    m_preview->reset();
}

void MainWindow::startIdleAnimation()
{
    m_media->panel(MediaKind::Photos)->startIdleAnimation();
}

void MainWindow::stopIdleAnimation()
{
    m_media->panel(MediaKind::Photos)->stopIdleAnimation();
}

void MainWindow::closeHints()
{
    m_media->closeItemHints();
}

MediaPanelView *MainWindow::panel(MediaKind kind) const
{
    return m_media->panel(kind);
}

MediaKind MainWindow::shownArea() const
{
    return m_media->shownArea();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Every accepted close calls m_endProcess with exit code 0 when one is set.
    event->accept();
    if (m_endProcess)
        m_endProcess(0);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Keeps every child in place after any resize, including ones the window manager makes.
    placeControls();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The title-bar double-click is consumed (returns true), so it does not reach the dragger;
    // layoutAfterTitleDoubleClick picks the next layout from the current one.
    if (watched == m_middle && event->type() == QEvent::MouseButtonDblClick) {
        applyLayout(layoutAfterTitleDoubleClick(m_layout));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace velumo
