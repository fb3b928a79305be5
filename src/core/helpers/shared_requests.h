#pragma once
// Requests that several callers may want at the same moment: a caller that asks for a key whose
// request is on its way waits for that request's answer instead of sending the same request
// again. Once the answer is in, the next ask sends anew.
//
//     SharedRequests<QString, std::optional<TableModel>> m_tables;
//     auto table = co_await m_tables.ask(id, [&] { return service.fetchTableById(id); });
//
// Every caller gets its own copy of the answer. The bookkeeping outlives its owner, so a request
// still on its way when the owner goes ends cleanly.
#include <QCoroFuture>
#include <QCoroTask>
#include <QFuture>
#include <QPromise>

#include <exception>
#include <map>
#include <memory>

template <class Key, class Answer>
class SharedRequests {
public:
    // Whether a request for `key` is on its way.
    bool running(const Key &key) const { return m_running->contains(key); }

    // The answer of the request for `key` on its way, else of `send()`, which is called (and
    // awaited) only then. Other asks for `key` meanwhile wait for the same answer.
    template <class Send>
    QCoro::Task<Answer> ask(Key key, Send send)
    {
        const std::shared_ptr<Running> running = m_running;
        if (const auto found = running->find(key); found != running->end()) {
            QFuture<Answer> pending = found->second;
            co_return co_await pending;
        }
        QPromise<Answer> promise;
        promise.start();
        running->emplace(key, promise.future());
        try {
            Answer answer = co_await send();
            running->erase(key);
            promise.addResult(answer);
            promise.finish();
            co_return answer;
        } catch (...) {
            running->erase(key);
            promise.setException(std::current_exception());
            promise.finish();
            throw;
        }
    }

private:
    using Running = std::map<Key, QFuture<Answer>>;
    std::shared_ptr<Running> m_running = std::make_shared<Running>();
};
