/*
 * Asks where to save, then writes the bytes there; the prompter is used a second time just to show
 * a failed write.
 */
#include "app/export_file.h"

#include <optional>

#include "app/failure_text.h"
#include "files/text_file.h"

namespace vextora {

void SaveExport(Prompter& prompter, const std::string& bytes, const std::string& proposedName,
                const std::string& filter) {
  const std::optional<std::string> path = prompter.ChooseSaveFile(proposedName, filter);
  if (!path) return;
  if (const FileResult error = WriteTextFile(bytes, *path)) prompter.Show(FailureText(*error));
}

}  // namespace vextora
