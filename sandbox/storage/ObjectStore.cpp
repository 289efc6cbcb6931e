/*
 * Keeps objects in memory by bucket and key, and answers HTTP requests for them after checking
 * their AWS Signature Version 4. One handler serves both routes: it logs the Authorization header,
 * has Refusal judge the request, then finds the bucket and stores or returns the object.
 * AddBucket, Put and Object reach the same map directly, without a signature. The map and the log
 * are shared with the server's threads under m_lock.
 */
#include "sandbox/storage/ObjectStore.h"

#include "base/Text.h"
#include "base/crypto/Crypto.h"

#include <httplib.h>

#include <algorithm>
#include <regex>

namespace Nimbus::Sandbox {

namespace {

constexpr int Ok = 200;
constexpr int BadRequest = 400;
constexpr int Forbidden = 403;
constexpr int NotFound = 404;
constexpr char Algorithm[] = "AWS4-HMAC-SHA256";
constexpr char UnsignedPayload[] = "UNSIGNED-PAYLOAD";

// Strips spaces at both ends only: "  a b " has its first letter at 2 and its last at 4, so three
// characters remain, "a b". Text of nothing but spaces gives an empty string.
std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(' ') + 1 - first));
}

std::string ErrorXml(const std::string& code, const std::string& message) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Error><Code>" + code + "</Code><Message>" + message +
           "</Message></Error>";
}

/// The bucket and the key that the path names, unescaped.
std::pair<std::string, std::string> BucketAndKey(const httplib::Request& request) {
    const std::string& path = request.path;
    // The search starts past the leading slash, so "/photos/trips/a.jpg" gives "photos" and
    // "trips/a.jpg". Without a second slash the rest of the path is the bucket and the key is
    // empty.
    const std::size_t slash = path.find('/', 1);
    return {path.substr(1, slash - 1), slash == path.npos ? "" : path.substr(slash + 1)};
}

} // namespace

ObjectStore::ObjectStore(std::string keyId, std::string secret, int port)
    : m_keyId(std::move(keyId)), m_secret(std::move(secret)) {
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        {
            // This lock ends before Refusal, so hashing a large body holds up no other request.
            // The mutex is not recursive, so the lock further down relies on this scope being
            // closed.
            const std::lock_guard lock(m_lock);
            m_authorizations.push_back(request.get_header_value("Authorization"));
        }
        const auto [bucket, key] = BucketAndKey(request);
        std::optional<Error> error = Refusal(request);
        const std::lock_guard lock(m_lock);
        const auto found = m_buckets.find(bucket);
        // The first error wins: a refused request does not learn whether its bucket exists. From
        // here on `found` may be the end iterator, so it is used only where there is no error.
        if (!error && found == m_buckets.end()) {
            error = Error{NotFound, "NoSuchBucket", "The specified bucket does not exist"};
        }
        if (!error && request.method == "PUT") {
            // Replaces an object already under this key. The bucket must exist by now, whereas the
            // Put method creates one that is missing.
            found->second[key] = request.body;
            response.status = Ok;
            return;
        }
        const auto object = error ? nullptr : &found->second;
        if (!error && !object->contains(key)) {
            error = Error{NotFound, "NoSuchKey", "The specified key does not exist."};
        }
        if (error) {
            response.status = error->status;
            response.set_content(ErrorXml(error->code, error->message), "application/xml");
            return;
        }
        response.status = Ok;
        // The bytes are copied into the response under the lock, so a PUT on another thread cannot
        // change them midway.
        response.set_content(object->at(key), "application/octet-stream");
    };
    // The library sends HEAD requests through the GET routes as well.
    m_server->Get("/.*", answer);
    m_server->Put("/.*", answer);
    Listen("objects", port);
}

void ObjectStore::AddBucket(const std::string& bucket) {
    const std::lock_guard lock(m_lock);
    // The lookup alone creates an empty bucket, and leaves an existing one with its objects.
    m_buckets[bucket];
}

void ObjectStore::Put(const std::string& bucket, const std::string& key, std::string bytes) {
    const std::lock_guard lock(m_lock);
    m_buckets[bucket][key] = std::move(bytes);
}

std::optional<std::string> ObjectStore::Object(const std::string& bucket, const std::string& key) const {
    const std::lock_guard lock(m_lock);
    const auto found = m_buckets.find(bucket);
    if (found == m_buckets.end() || !found->second.contains(key)) {
        return std::nullopt;
    }
    return found->second.at(key);
}

std::vector<std::string> ObjectStore::Authorizations() const {
    const std::lock_guard lock(m_lock);
    return m_authorizations;
}

std::optional<ObjectStore::Error> ObjectStore::Refusal(const httplib::Request& request) const {
    // The groups are 1 the key id, 2 the day, 3 the region, 4 the signed header names and 5 the
    // signature.
    static const std::regex authorization(
        R"(AWS4-HMAC-SHA256 Credential=([^/,]+)/(\d{8})/([^/,]+)/s3/aws4_request, ?SignedHeaders=([a-z0-9;-]+), ?Signature=([0-9a-f]{64}))");
    static const std::regex date(R"(\d{8}T\d{6}Z)");
    const Error denied{Forbidden, "AccessDenied", "Access Denied"};
    std::smatch parts;
    const std::string header = request.get_header_value("Authorization");
    const std::string amzDate = request.get_header_value("x-amz-date");
    const std::string payloadHash = request.get_header_value("x-amz-content-sha256");
    // The day in the credential must be the one that x-amz-date starts with, as both go into the
    // signature.
    if (!std::regex_match(header, parts, authorization) || !std::regex_match(amzDate, date) ||
        !amzDate.starts_with(parts[2].str())) {
        return denied;
    }
    if (parts[1] != m_keyId) {
        return Error{Forbidden, "InvalidAccessKeyId", "The access key id you provided does not exist in our records."};
    }
    // The views that Split returns point into this string, so it has to live as long as they are
    // used.
    const std::string signedList = parts[4];
    const std::vector<std::string_view> signedHeaders = Split(signedList, ';');
    for (const char* needed : {"host", "x-amz-date", "x-amz-content-sha256"}) {
        if (std::ranges::find(signedHeaders, needed) == signedHeaders.end()) {
            return denied;
        }
    }
    // The hash is compared with the body here, and the signature below covers the hash, which ties
    // the body to the signature.
    if (payloadHash != UnsignedPayload && payloadHash != ToHex(Sha256(request.body))) {
        return Error{BadRequest, "XAmzContentSHA256Mismatch",
                     "The provided 'x-amz-content-sha256' header does not match."};
    }

    // Uses the target as it was sent, still escaped, since that is the form the client signed;
    // request.path is already unescaped. The empty line holds the place of the query.
    std::string canonical = request.method + "\n" + request.target.substr(0, request.target.find('?')) + "\n\n";
    // Headers go in the order of the client's own list, as another order would give another hash.
    for (const std::string_view name : signedHeaders) {
        const std::string header(name);
        canonical += header + ":" + Trimmed(request.get_header_value(header.c_str())) + "\n";
    }
    canonical += "\n" + signedList + "\n" + payloadHash;
    const std::string scope = parts[2].str() + "/" + parts[3].str() + "/s3/aws4_request";
    const std::string toSign = std::string(Algorithm) + "\n" + amzDate + "\n" + scope + "\n" + ToHex(Sha256(canonical));
    // Each HMAC is the key of the next, over day, region, service and closing word in turn. The
    // steps pass raw bytes on; only the final signature is turned into hex.
    std::string key = "AWS4" + m_secret;
    for (const std::string& step : {parts[2].str(), parts[3].str(), std::string("s3"), std::string("aws4_request")}) {
        key = HmacSha256(key, step);
    }
    if (ToHex(HmacSha256(key, toSign)) != parts[5]) {
        return Error{Forbidden, "SignatureDoesNotMatch",
                     "The request signature we calculated does not match the signature you provided."};
    }
    return std::nullopt;
}

} // namespace Nimbus::Sandbox
