/*
 * Words file errors for the window. FailureMessage chooses by the kind of failure,
 * PairsFailureMessage first by how much of the batch is affected, and FailureText adds the
 * system's detail on a second line. Paths are converted for display before they are quoted, so the
 * message and its detail spell a path alike.
 */
#include "app/failure_text.h"

#include <QCoreApplication>
#include <cerrno>

#include "analysis/folder_pairs.h"
#include "app/display_text.h"

namespace vextora {

namespace {

// text (marked for lupdate where it is written) in the program's language,
// with argument for its %1.
std::string Translated(const char* text, const std::string& argument) {
  // The context has to equal the one in the QT_TRANSLATE_NOOP marks; otherwise the lookup finds
  // nothing and the source text is shown.
  return QCoreApplication::translate("vextora::FailureText", text)
      .arg(QString::fromStdString(argument))
      .toStdString();
}

}  // namespace

FileError DisplayedError(FileError error) {
  error.path = PathForDisplay(error.path).toStdString();
  return error;
}

std::string FailureMessage(const FileError& error) {
  const std::string path = DisplayedError(error).path;
  // Read and write failures quote this cause number instead of the path; FailureText can supply
  // the path in its detail line.
  const std::string cause = CauseNumber(FileCauseFromErrno(error.error));
  switch (error.failure) {
    case FileFailure::Open:
      return Translated(QT_TRANSLATE_NOOP("vextora::FailureText", "%1不存在！"), path);
    case FileFailure::Read:
      return Translated(QT_TRANSLATE_NOOP("vextora::FailureText", "读取数据失败的原因是:%1"),
                        cause);
    case FileFailure::TooLarge:
      return Translated(QT_TRANSLATE_NOOP("vextora::FailureText", "%1太大（超过64MB），未读取！"),
                        path);
    case FileFailure::Write:
      return Translated(QT_TRANSLATE_NOOP("vextora::FailureText", "写入失败的原因是:%1"), cause);
    case FileFailure::List:
      if (IsNotAFolder(error)) {
        return Translated(QT_TRANSLATE_NOOP("vextora::FailureText", "%1不是文件夹！"), path);
      }
      // A folder that is not there is told as a file that is not there.
      if (error.error == ENOENT) {
        return Translated(QT_TRANSLATE_NOOP("vextora::FailureText", "%1不存在！"), path);
      }
      return Translated(QT_TRANSLATE_NOOP("vextora::FailureText", "%1无法读取！"), path);
  }
  // Each case above returns, so this is reached just for a value that matches none of them.
  return {};
}

std::string PairsFailureMessage(const std::string& folder, const FileError& error) {
  switch (ScopeOfPairsFailure(folder, error)) {
    // This wording has no placeholder: the folder is not named.
    case PairsFailureScope::Folder:
      return QCoreApplication::translate("vextora::FailureText", "文件没有找到！").toStdString();
    case PairsFailureScope::SubFolder:
      return Translated(
          QT_TRANSLATE_NOOP("vextora::FailureText", "%1无法读取，与它成对的结果未写出！"),
          DisplayedError(error).path);
    case PairsFailureScope::File:
      return FailureMessage(error);
  }
  return {};
}

std::string FailureText(const FileError& error, const std::string& message) {
  // The message is handed over so that the detail can leave out a path already quoted in it. An
  // empty detail adds no line break either.
  const std::string detail = FailureDetail(DisplayedError(error), message);
  return detail.empty() ? message : message + "\n" + detail;
}

std::string FailureText(const FileError& error) {
  const std::string message = FailureMessage(error);
  // "Not a directory" would only repeat the message in the system's words.
  return IsNotAFolder(error) ? message : FailureText(error, message);
}

}  // namespace vextora
