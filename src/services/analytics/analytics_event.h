// The payload of an analytics event: a plain record whose fields become the event's properties.
// A field can instead be marked to go out as a user property, as a value at the top level of the
// request, or both; a marked field is never an event property. A field that is not valid (a hit
// percentage of a kind that had no cues) is left out everywhere.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Zentri::Analytics {

/// A property's value as it is sent; an unset text is null.
using AnalyticsValue = std::variant<std::nullptr_t, bool, int, float, std::string>;
/// Keys and values in the record's field order.
using AnalyticsDictionary = std::vector<std::pair<std::string, AnalyticsValue>>;

/// Which of a record's fields a dictionary is made of.
enum class AnalyticsAttribute {
  /// Fields without a mark: the event's own properties.
  None,
  /// Fields marked as user properties.
  UserVariable,
  /// Fields marked as top-level values of the request.
  AmplitudeBodyVariable,
};

/// One field of a record with its marks. Without a key of its own a mark sends the field under
/// its name.
struct AnalyticsField {
  std::string name;
  AnalyticsValue value;
  std::optional<std::string> userVariable;
  std::optional<std::string> bodyVariable;
  bool valid = true;

  AnalyticsField(std::string fieldName, AnalyticsValue fieldValue)
      : name(std::move(fieldName)), value(std::move(fieldValue)) {}
  AnalyticsField&& User(std::string sendAs = {}) && {
    userVariable = sendAs.empty() ? name : std::move(sendAs);
    return std::move(*this);
  }
  AnalyticsField&& Body(std::string sendAs = {}) && {
    bodyVariable = sendAs.empty() ? name : std::move(sendAs);
    return std::move(*this);
  }
  /// A percentage is valid when it is 0 or more.
  AnalyticsField&& ValidWhenNotNegative() && {
    valid = std::get<float>(value) >= 0;
    return std::move(*this);
  }
};

class AnalyticsEvent {
 public:
  virtual ~AnalyticsEvent() = default;
  /// The record's fields in declaration order, as they are now.
  virtual std::vector<AnalyticsField> Fields() const = 0;
  /// The valid fields of that kind under the names they are sent as.
  AnalyticsDictionary GetEventAsDictionary(AnalyticsAttribute withAttribute) const;
};

}  // namespace Zentri::Analytics
