/*
 * Explains why a filter file cannot be used. FilterFailureText builds the message from the outside
 * in: the file, the known places within it, and the fault, whose wording Fault chooses, with
 * KindName naming the JSON kind that was expected. Read errors leave this path at once and are
 * worded by FailureText. Each piece is translated separately and then inserted into the next.
 */
#include "app/filter_failure_text.h"

#include <QCoreApplication>
#include <climits>

#include "app/display_text.h"
#include "app/failure_text.h"

namespace vextora {

namespace {

// Takes literals marked with QT_TRANSLATE_NOOP in this same context; the marks let lupdate collect
// them, while the lookup happens here at run time.
QString Tr(const char* text) {
  return QCoreApplication::translate("vextora::FilterFailureText", text);
}

QString KindName(JsonKind kind) {
  switch (kind) {
    case JsonKind::Object:
      return Tr(QT_TRANSLATE_NOOP("vextora::FilterFailureText", "对象 {…}"));
    case JsonKind::Array:
      return Tr(QT_TRANSLATE_NOOP("vextora::FilterFailureText", "数组 […]"));
    case JsonKind::String:
      return Tr(QT_TRANSLATE_NOOP("vextora::FilterFailureText", "字符串 \"…\""));
    case JsonKind::Integer:
      return Tr(QT_TRANSLATE_NOOP("vextora::FilterFailureText", "整数"));
    case JsonKind::Boolean:
      // Leaves the switch for the return below, which thereby also answers a value outside the
      // listed kinds.
      break;
  }
  return Tr(QT_TRANSLATE_NOOP("vextora::FilterFailureText", "true 或 false"));
}

// Gives the fault alone, without file or place. Which members of error are used depends on the
// fault: name, found, expected, allowed or length.
QString Fault(const FilterFileError& error) {
  const QString name = QString::fromStdString(error.name);
  const QString found = QString::fromStdString(error.found);
  switch (error.fault) {
    case FilterFault::Unreadable:
      // Has no wording here and ends in the empty string; FilterFailureText deals with an
      // unreadable file before calling Fault when the read error is present.
      break;
    case FilterFault::Syntax:
      return Tr(
          QT_TRANSLATE_NOOP("vextora::FilterFailureText", "不是有效的 JSON（或不是 UTF-8 文本）"));
    case FilterFault::WrongType:
      return Tr(QT_TRANSLATE_NOOP("vextora::FilterFailureText", "应为%1"))
          .arg(KindName(error.expected));
    case FilterFault::UnknownName:
      return Tr(QT_TRANSLATE_NOOP("vextora::FilterFailureText", "不认识的名称“%1”")).arg(name);
    case FilterFault::MissingName:
      return Tr(QT_TRANSLATE_NOOP("vextora::FilterFailureText", "缺少“%1”")).arg(name);
    case FilterFault::RepeatedName:
      return Tr(QT_TRANSLATE_NOOP("vextora::FilterFailureText", "“%1”出现了两次")).arg(name);
    case FilterFault::NotOneCondition:
      return Tr(QT_TRANSLATE_NOOP("vextora::FilterFailureText",
                                  "每个条件应是只含一个名称的对象，如 {\"sum\": [10, 20]}"));
    case FilterFault::ReversedRange:
      return Tr(QT_TRANSLATE_NOOP("vextora::FilterFailureText", "范围 [a, b] 的 a 大于 b"));
    case FilterFault::OutOfRange:
      // INT_MAX as the upper bound means no upper limit, so just the lower one is named. Allowed
      // values from 1 to INT_MAX give "应不小于 1", those from 1 to 9 give "应在 1 到 9 之间".
      if (error.allowed.high == INT_MAX) {
        return Tr(QT_TRANSLATE_NOOP("vextora::FilterFailureText", "应不小于 %1"))
            .arg(error.allowed.low);
      }
      return Tr(QT_TRANSLATE_NOOP("vextora::FilterFailureText", "应在 %1 到 %2 之间"))
          .arg(error.allowed.low)
          .arg(error.allowed.high);
    case FilterFault::NotAForm:
      return Tr(QT_TRANSLATE_NOOP("vextora::FilterFailureText", "形态应为 24、12、6、4 或 1"));
    case FilterFault::NotDigit:
      return Tr(QT_TRANSLATE_NOOP("vextora::FilterFailureText", "“%1”不是数字 0-9")).arg(found);
    case FilterFault::WrongLength:
      return Tr(QT_TRANSLATE_NOOP("vextora::FilterFailureText", "长度应为 %1"))
          .arg(static_cast<qulonglong>(error.length));
    case FilterFault::LowerCaseLetter:
      return Tr(QT_TRANSLATE_NOOP("vextora::FilterFailureText", "“%1”应为大写")).arg(found);
    case FilterFault::NotALetter:
      return Tr(QT_TRANSLATE_NOOP("vextora::FilterFailureText", "“%1”不是这个条件所用的字符"))
          .arg(found);
  }
  return {};
}

}  // namespace

std::string FilterFailureText(const std::string& path, const FilterFileError& error) {
  // Both are checked because readError is optional and is dereferenced in the next line.
  if (error.fault == FilterFault::Unreadable && error.readError) {
    return FailureText(*error.readError);
  }
  QStringList where;
  if (error.place) {
    where << Tr(QT_TRANSLATE_NOOP("vextora::FilterFailureText", "第 %1 行第 %2 列"))
                 .arg(error.place->line)
                 .arg(error.place->column);
  }
  if (!error.path.empty()) where << QString::fromStdString(error.path);
  // With no place known the fault stands alone, without a leading colon.
  const QString fault =
      where.isEmpty()
          ? Fault(error)
          : Tr(QT_TRANSLATE_NOOP("vextora::FilterFailureText", "%1：%2"))
                .arg(where.join(Tr(QT_TRANSLATE_NOOP("vextora::FilterFailureText", "，"))),
                     Fault(error));
  // File name and fault are inserted in one call, so a "%2" in a file name is not mistaken for the
  // placeholder.
  return Tr(QT_TRANSLATE_NOOP("vextora::FilterFailureText", "%1不是可用的缩水条件文件：\n%2"))
      .arg(PathForDisplay(path), fault)
      .toStdString();
}

}  // namespace vextora
