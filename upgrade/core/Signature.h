#pragma once
#include <string>

// Digests and signatures of upgrades (OpenSSL libcrypto).

// Exactly 64 lowercase hexadecimal characters.
bool IsSha256Text(const char* text);
// The SHA-256 of a file as 64 lowercase hex characters; empty when it cannot be read.
std::string Sha256File(const char* osPath);
std::string Sha256Data(const std::string& data);

// Ed25519 over data: signature 64 bytes, keys 32 bytes (raw).
bool VerifySignature(const std::string& data, const std::string& signature, const std::string& publicKey);
std::string SignData(const std::string& data, const std::string& privateSeed);
std::string PublicKeyOf(const std::string& privateSeed);
// 32 random bytes for a new private key; empty on failure.
std::string NewPrivateSeed();

std::string ToHex(const std::string& bytes);
// Empty when text is not an even run of hex digits.
std::string FromHex(const std::string& text);

// The publisher's key the programs trust (raw 32 bytes), set when the suite is built.
std::string BuiltInPublicKey();
