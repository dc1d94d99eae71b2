#pragma once

#include "core/workspace/program_folder.h"

#include <QObject>

#include <optional>

namespace velumo {

class ConfirmDialog;
class PhotoImportWindow;
class RandomSource;
class ReplacementChoiceDialog;
class ReplacementPickerDialog;
struct ProjectModel;
namespace ui {
class MessageBox;
}

struct PhotoDeleteWindows
{
    ui::MessageBox &Form8;
    ConfirmDialog &Form9;
    ReplacementChoiceDialog &Form10;
    ReplacementPickerDialog &Form11;
    PhotoImportWindow &MainForm;
};

// The photo panel's delete commands: one photo or all of them, confirmed in Form9. A photo
// that shares its template with others is replaced instead, chosen in Form10 and Form11 and
// put in place by the import window.
class PhotoDeleteCommands : public QObject
{
    Q_OBJECT

public:
    PhotoDeleteCommands(ProjectModel &model, const ProgramFolder &program, RandomSource &random,
                        const PhotoDeleteWindows &windows);

    // "删除": the selected photo (0-based row), nothing when none is selected.
    void deletePhoto(std::optional<int> selectedRow);
    // "全删" and "全部删除".
    void deleteAllPhotos();

signals:
    // Photos went or were replaced: the panel shows the tables again, the preview is reset.
    void photosChanged();

private:
    void performDelete(std::optional<int> row);
    void replace(int row);
    bool drawReplacement(int row);
    bool pickReplacement(int row);
    void runReplacement();

    ProjectModel &m_model;
    ProgramFolder m_program;
    RandomSource &m_random;
    PhotoDeleteWindows m_windows;
};

} // namespace velumo
