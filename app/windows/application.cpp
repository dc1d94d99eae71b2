/*
 * Builds and wires the whole program. start runs in order: the single-instance lock, the user's
 * copy of the installed library, the main window, the template catalogue, the working tree, the
 * secondary windows and the command objects, then reports problems and connects the exit and timer
 * handling. connectCommands binds each MainCommand to a command object and refreshes the main
 * window's panels when those objects signal changes. Exit goes through requestExit, whose confirm
 * dialog starts the main window's clean-up timer, whose timeout runs cleanUpAndClose.
 */
#include "app/windows/application.h"

#include "app/windows/album_commands.h"
#include "app/windows/binding_commands.h"
#include "app/windows/confirm_dialog.h"
#include "app/windows/exit_dialog.h"
#include "app/windows/karaoke_opening.h"
#include "app/windows/karaoke_window.h"
#include "app/windows/lyric_commands.h"
#include "app/windows/main_commands.h"
#include "app/windows/main_window.h"
#include "app/windows/music_commands.h"
#include "app/windows/photo_delete_commands.h"
#include "app/windows/photo_import_window.h"
#include "app/windows/photo_preview_command.h"
#include "app/windows/photo_preview_window.h"
#include "app/windows/plugin_dialog.h"
#include "app/windows/render_window.h"
#include "app/windows/song_preview_command.h"
#include "app/windows/song_preview_window.h"
#include "app/windows/text_effect_window.h"
#include "core/base/failure.h"
#include "core/workspace/installed_library.h"
#include "core/workspace/single_instance.h"
#include "core/workspace/working_tree.h"
#include "players/audio/ffmpeg_media_player.h"
#include "templates/template_catalogue.h"
#include "ui/message_box.h"

#include <QApplication>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

// A random source from the setup is used as given; otherwise one is seeded from entropy. The photo
// chooser defaults to photoFileDialog.
Application::Application(ApplicationSetup setup)
    : m_setup(std::move(setup))
    , m_random(m_setup.random ? m_setup.random : std::make_shared<SeededRandomSource>(SeededRandomSource::fromEntropy()))
{
    if (!m_setup.choosePhotos)
        m_setup.choosePhotos = photoFileDialog();
}

Application::~Application() = default;

// Returns an exit code when the program must end at once (0 for a second copy or a template marker
// missing, kExitWorkspaceUnusable when the workspace cannot be used) and nullopt once everything
// is set up to run.
std::optional<int> Application::start()
{
    // Before anything is shown or touched: a second copy leaves silently, so the first copy's
    // working tree stays as it is.
    m_instanceLock = std::make_unique<SingleInstanceLock>(u"Velumo"_s, m_setup.lockFolder);
    if (!m_instanceLock->tryAcquire()) {
        // The user wants the program: the running copy comes forward instead.
        m_instanceLock->ringRunningCopy();
        return 0;
    }

    // An installed program reads its own user's copy of the installed library, brought up to
    // date before the catalogue reads it; one user's copy is never another's.
    std::optional<QString> workspaceProblem;
    // The copy is made only when the program folder is separate from the shipped one; a failure is
    // kept and, at 755, also skips preparing the working tree.
    if (m_setup.program.isSeparateFromShipped()) {
        try {
            installed_library::bring(m_setup.program.shippedPath(), m_setup.program.path());
        } catch (const Failure &failure) {
            workspaceProblem = failure.message();
        }
    }

    m_skin = ui::makeSkinPictures();
    m_mainWindow = std::make_unique<MainWindow>(m_skin, m_model, m_setup.program, m_setup.endProcess);
    m_windows.Form1 = m_mainWindow.get();
    m_mainWindow->show();
    // Later starts of the program bring this copy's main window forward instead of opening
    // another.
    m_instanceLock->answerLaterStarts([this] { bringForward(); });

    // A library that is not ours ends the program before anything else happens; one that is
    // incomplete or damaged is reported once the windows exist, and the program goes on with
    // the templates it could read.
    std::optional<QString> libraryProblem;
    try {
        // A TemplateMarkerMissing ends the program with 0 and nothing reported; any other Failure
        // keeps its message and sorts and counts whatever templates were read, so the program goes
        // on with them.
        buildTemplateCatalogue(m_setup.program, m_model.form1);
    } catch (const TemplateMarkerMissing &) {
        return 0;
    } catch (const Failure &failure) {
        libraryProblem = failure.message();
        classifyTemplates(m_model.form1);
        countTemplateSlots(m_model.form1);
    }

    if (!workspaceProblem) {
        try {
            working_tree::prepare(m_setup.program);
        } catch (const Failure &failure) {
            workspaceProblem = failure.message();
        }
    }

    // Both help pages point at the same shipped plugin.html, the second at its #install anchor.
    const QUrl pluginHelp = QUrl::fromLocalFile(m_setup.program.resolveShipped(u"help\\plugin.html"_s));
    const HelpPages help{pluginHelp, pluginHelp.resolved(QUrl(u"#install"_s))};
    // createSecondaryWindows fills m_windows; every line after this uses its pointers, so it must
    // run first.
    createSecondaryWindows(m_windows, m_skin, help, {m_setup.program, m_model, *m_random, m_setup.playerFactory});
    m_mainWindow->setMessageBox(m_windows.Form8);
    m_mainWindow->setHintWindows(m_windows.Form30, {m_windows.Form31, m_windows.Form32, m_windows.Form33});
    m_photoCommands = std::make_unique<PhotoCommands>(m_model, *m_windows.MainForm, *m_windows.Form8,
                                                      m_setup.choosePhotos, m_mainWindow.get());
    m_photoDelete = std::make_unique<PhotoDeleteCommands>(
        m_model, m_setup.program, *m_random,
        PhotoDeleteWindows{*m_windows.Form8, *m_windows.Form9, *m_windows.Form10, *m_windows.Form11, *m_windows.MainForm});
    // The media and album commands must exist before connectCommands, which dereferences m_music,
    // m_lyrics, m_binding and m_album.
    createMediaCommands();
    connectCommands();

    // Problems are reported only now, once the message box exists; a workspace problem ends the
    // program, a library problem is only shown.
    if (workspaceProblem) {
        m_windows.Form8->showMessage(*workspaceProblem);
        return kExitWorkspaceUnusable;
    }
    if (libraryProblem)
        m_windows.Form8->showMessage(*libraryProblem);

    connect(m_mainWindow.get(), &MainWindow::exitRequested, this, &Application::requestExit);
    connect(m_mainWindow->startupCheckTimer(), &QTimer::timeout, this, &Application::startupCheck);
    connect(m_mainWindow->exitCleanUpTimer(), &QTimer::timeout, this, &Application::cleanUpAndClose);
    // Confirming the exit dialog starts the clean-up timer; its timeout then runs cleanUpAndClose.
    connect(m_windows.Form25, &ExitDialog::confirmed, m_mainWindow->exitCleanUpTimer(), qOverload<>(&QTimer::start));
    connect(m_windows.Form65, &PluginDialog::downloadPageOpened, this,
            [this] { m_windows.Form8->showMessage(u"安装插件，请先退出软件,然后再安装插件"_s); });
    connect(m_windows.Form65, &PluginDialog::quitRequested, m_mainWindow.get(), &QWidget::close);

    // Started last, so startupCheck runs only after every connection is in place.
    m_mainWindow->startupCheckTimer()->start();
    return std::nullopt;
}

void Application::connectCommands()
{
    MainWindow *main = m_mainWindow.get();
    main->setCommand(MainCommand::AddPhotos, [this, main] {
        main->closeHints();
        m_photoCommands->addPhotos();
    });
    connect(m_photoCommands.get(), &PhotoCommands::photosChanged, main, [main] {
        main->rebuildPhotoPanel();
        main->showPhotoArea();
    });

    // Maps the main window's no-selection row to nullopt, so the commands get either a row or
    // nothing.
    const auto selected = [](int row) { return row == kNoItemSelected ? std::nullopt : std::optional<int>(row); };
    main->setItemCommand(MainCommand::DeletePhoto, [this, main, selected](int row) {
        main->closeHints();
        m_photoDelete->deletePhoto(selected(row));
    });
    main->setCommand(MainCommand::DeleteAllPhotos, [this, main] {
        main->closeHints();
        m_photoDelete->deleteAllPhotos();
    });
    // The mode is read before the panel is rebuilt and set again afterwards, so the rebuild does
    // not change it.
    connect(m_photoDelete.get(), &PhotoDeleteCommands::photosChanged, main, [this, main] {
        // The panel keeps the mode it was in; with no photo left the empty area's animation returns.
        const bool listMode = m_model.form1.Edit_tubiao_liebiao.text() == u"liebiao"_s;
        main->resetSelectionPreview();
        main->rebuildPhotoPanel();
        if (listMode)
            main->setListMode(MediaKind::Photos, true);
        main->clearSelection(MediaKind::Photos);
        // With no photo left the idle animation starts again.
        if (m_model.form1.ListView_daoruxiangpian.rowCount() == 0)
            main->startIdleAnimation();
    });
    main->setCommand(MainCommand::AddMusic, [this, main] {
        main->closeHints();
        m_music->addMusic();
    });
    main->setCommand(MainCommand::AddLyrics, [this, main] {
        main->closeHints();
        m_lyrics->addLyrics();
    });
    main->setItemCommand(MainCommand::PreviewPhoto, [this, main, selected](int row) {
        main->closeHints();
        previewPhoto(m_model.form1, *m_windows.Form34, *m_windows.Form8, selected(row));
    });
    // The songs' previews open with nothing chosen, whichever item was double-clicked.
    main->setCommand(MainCommand::PreviewMusic, [this, main] {
        main->closeHints();
        previewSong(m_model.form1, *m_windows.Form28, *m_windows.Form8);
    });
    main->setCommand(MainCommand::PreviewLyric, [this, main] {
        main->closeHints();
        previewSong(m_model.form1, *m_windows.Form29, *m_windows.Form8);
    });
    // The delete and bind commands for songs and lyrics call the command objects directly, without
    // closing hints first.
    main->setItemCommand(MainCommand::DeleteMusic, [this, selected](int row) { m_music->deleteSong(selected(row)); });
    main->setCommand(MainCommand::DeleteAllMusic, [this] { m_music->deleteAllSongs(); });
    main->setItemCommand(MainCommand::DeleteLyric, [this, selected](int row) { m_lyrics->deleteLyric(selected(row)); });
    main->setCommand(MainCommand::DeleteAllLyrics, [this] { m_lyrics->deleteAllLyrics(); });
    main->setItemCommand(MainCommand::LyricSettings, [this, selected](int row) { m_lyrics->lyricSettings(selected(row)); });
    main->setItemCommand(MainCommand::BindMusic, [this, selected](int row) { m_binding->bindSong(selected(row)); });
    main->setItemCommand(MainCommand::BindLyric, [this, selected](int row) { m_binding->bindLyric(selected(row)); });
    main->setCommand(MainCommand::AutoBindMusic, [this] { m_binding->bindAutomaticallyFromMusic(); });
    main->setCommand(MainCommand::AutoBindLyrics, [this] { m_binding->bindAutomaticallyFromLyrics(); });
    main->setItemCommand(MainCommand::UnbindMusic, [this, selected](int row) { m_binding->unbindSong(selected(row)); });
    main->setItemCommand(MainCommand::UnbindLyric, [this, selected](int row) { m_binding->unbindLyric(selected(row)); });
    // Both unbind-all commands call the same unbindAll.
    main->setCommand(MainCommand::UnbindAllMusic, [this] { m_binding->unbindAll(); });
    main->setCommand(MainCommand::UnbindAllLyrics, [this] { m_binding->unbindAll(); });

    // Songs and lyrics show each other's binding in their lists, so either change refreshes both.
    const auto refreshLists = [main] {
        main->refreshPanelList(MediaKind::Music);
        main->refreshPanelList(MediaKind::Lyrics);
    };
    connect(m_music.get(), &MusicCommands::songsAdded, main, [main, refreshLists] {
        main->rebuildMusicPanel();
        refreshLists();
        main->showMusicArea();
    });
    connect(m_music.get(), &MusicCommands::songsDeleted, main, [main, refreshLists] {
        main->rebuildMusicPanel();
        main->resetSelectionPreview();
        refreshLists();
    });
    connect(m_lyrics.get(), &LyricCommands::lyricsAdded, main, [main, refreshLists] {
        main->rebuildLyricPanel();
        refreshLists();
        main->showLyricArea();
    });
    connect(m_lyrics.get(), &LyricCommands::lyricsDeleted, main, [main, refreshLists] {
        main->rebuildLyricPanel();
        main->resetSelectionPreview();
        refreshLists();
    });
    connect(m_binding.get(), &BindingCommands::bindingsChanged, main, refreshLists);
    connect(m_lyrics.get(), &LyricCommands::lyricStyleChanged, main, [main] { main->refreshPanelList(MediaKind::Lyrics); });

    // A template movie that is not ours ends the program, as a foreign library does at start-up.
    connect(m_windows.frmMain, &RenderWindow::foreignTemplate, main, &QWidget::close);
    // The photo preview window ends the program on a foreign template in the same way as the
    // render window.
    connect(m_windows.Form34, &PhotoPreviewWindow::foreignTemplate, main, &QWidget::close);

    main->setCommand(MainCommand::KaraokeSettings, [this, main] {
        main->closeHints();
        openKaraokeWindow(*m_windows.Form46);
    });

    main->setCommand(MainCommand::TextEffects, [this, main] {
        main->closeHints();
        TextEffectWindow &window = *m_windows.Form3;
        window.prepareOpening();
        window.centreOnScreen();
        window.exec();
    });

    main->setCommand(MainCommand::AlbumLength, [this] { m_album->showAlbumLength(); });
    main->setCommand(MainCommand::OtherSettings, [this] { m_album->showOtherSettings(); });
    // Each make command maps to one OutputKind; kind = kind copies the structured binding into
    // each lambda, so every command keeps its own kind.
    const std::pair<MainCommand, OutputKind> makeCommands[] = {
        {MainCommand::MakeVcd, OutputKind::Vcd},
        {MainCommand::MakeSvcd, OutputKind::Svcd},
        {MainCommand::MakeDvd, OutputKind::Dvd},
        {MainCommand::MakeAvi, OutputKind::Avi},
        {MainCommand::MakePictureSequence, OutputKind::PictureSequence},
        {MainCommand::MakeMp4, OutputKind::Mp4}};
    for (const auto &[command, kind] : makeCommands)
        main->setCommand(command, [this, kind = kind] { m_album->makeAlbum(kind); });
}

void Application::createMediaCommands()
{
    // One media player is shared by the music commands, both song previews and Form46.
    m_mediaPlayer = std::make_unique<FfmpegMediaPlayer>();
    m_music = std::make_unique<MusicCommands>(m_model, m_setup.program, *m_mediaPlayer, m_windows,
                                              fileDialogChooser(m_mainWindow.get(), u"添加音乐"_s, {}, FileKind::Music));
    m_lyrics = std::make_unique<LyricCommands>(m_model, m_setup.program, m_windows,
                                               fileDialogChooser(m_mainWindow.get(), u"添加歌词"_s, {}, FileKind::Lyrics));
    m_binding = std::make_unique<BindingCommands>(m_model, m_windows);
    m_windows.Form3->setMessageBox(m_windows.Form8);
    m_windows.Form28->setParts(m_mediaPlayer.get(), m_windows.Form8);
    m_windows.Form29->setParts(m_mediaPlayer.get(), m_windows.Form8);
    m_windows.Form46->setParts({m_mediaPlayer.get(), m_windows.Form8, m_windows.Form48, m_windows.Form51,
                                fileDialogChooser(m_windows.Form46, u"导入卡拉OK歌词"_s, u"OpenDialog_KSC"_s,
                                                  FileKind::Karaoke)});

    // Owned by the main window, as the numbered windows are.
    auto *question = new ConfirmDialog(u"Form8_xunwen"_s, u"提示信息"_s, u"确定"_s, m_skin, m_mainWindow.get());
    m_album = std::make_unique<AlbumCommands>(
        m_model, m_setup.program,
        AlbumWindows{*m_windows.Form2, *m_windows.Form17, *m_windows.Form39, *m_windows.Form49, *m_windows.Form8,
                     *question},
        albumFileDialog(), m_mainWindow.get());
    // The render window is prepared with the request, shown modally, and only after it closes
    // tells its outcome through the message box or the question dialog.
    m_album->setStartRender([this, question](const AlbumRequest &request) {
        RenderWindow &render = *m_windows.frmMain;
        render.prepare(request);
        render.centreOnScreen();
        render.exec();
        render.tellOutcome(*m_windows.Form8, *question);
    });
}

void Application::bringForward()
{
    // A minimised window is restored before it is raised, since raising alone leaves it minimised.
    MainWindow *main = m_mainWindow.get();
    if (main->isMinimized())
        main->showNormal();
    main->raise();
    main->activateWindow();
    // A window the user is answering stays in front of the main window.
    if (QWidget *modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}

// When the template player cannot play the shipped probe movie, the plugin dialog opens modally.
void Application::startupCheck()
{
    const QString probeMovie = m_setup.program.resolveShipped(u"cj\\cj.swf"_s);
    if (!probeTemplatePlayer(m_setup.playerFactory, m_setup.program.path(), probeMovie))
        m_windows.Form65->exec();
}

void Application::requestExit()
{
    // The exit dialog only asks; the clean-up starts from its confirmed signal.
    m_windows.Form25->setMessage(u"确定要退出本软件吗？"_s);
    m_windows.Form25->centreOnScreen();
    m_windows.Form25->exec();
}

void Application::cleanUpAndClose()
{
    // The summary timer is stopped before the working tree is cleaned, then the main window is
    // closed.
    m_mainWindow->summaryTimer()->stop();
    working_tree::cleanAtExit(m_setup.program);
    m_mainWindow->close();
}

} // namespace velumo
