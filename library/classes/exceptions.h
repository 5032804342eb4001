// The exceptions of the class library. Each carries its message; what() returns the same text.
#pragma once

#include <exception>
#include <string>

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : FMessage(std::move(message)) {}
  const std::string& Message() const { return FMessage; }
  const char* what() const noexcept override { return FMessage.c_str(); }

 private:
  std::string FMessage;
};

class EListError : public Exception {
  using Exception::Exception;
};

class EStringListError : public EListError {
  using EListError::EListError;
};

class EConvertError : public Exception {
  using Exception::Exception;
};

class EComponentError : public Exception {
  using Exception::Exception;
};

// Reading and writing form descriptions.
class EFilerError : public Exception {
  using Exception::Exception;
};

class EReadError : public EFilerError {
  using EFilerError::EFilerError;
};

class EWriteError : public EFilerError {
  using EFilerError::EFilerError;
};

class EClassNotFound : public EFilerError {
  using EFilerError::EFilerError;
};
